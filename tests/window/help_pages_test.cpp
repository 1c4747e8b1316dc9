// "help" and the logo: the web pages of a build with a host, else the manual found
// from the program's own place, and a clear error box when it is not there.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/file_access.h"
#include "platform/program_location.h"
#include "window/help_pages.h"
#include "window_fixture.h"

using Unit1::HelpPage;

namespace {

// The real disk, on which nothing exists.
class DiskWithoutManual final : public platform::FileAccess {
public:
    std::optional<std::vector<std::uint8_t>> readStart(const std::string& path, std::size_t maxBytes) override
    {
        return platform::diskFileAccess().readStart(path, maxBytes);
    }
    bool replaceWhole(const std::string& path, std::span<const std::uint8_t> bytes) override
    {
        return platform::diskFileAccess().replaceWhole(path, bytes);
    }
    // Answers no for every path while reads and writes still reach the real disk, so a manual that
    // is installed looks missing without any file being touched.
    bool exists(const std::string&) override { return false; }
};

class HelpPages : public WindowTest {
protected:
    void SetUp() override
    {
        // The skip returns from SetUp at once, before WindowTest::SetUp. The tests of this fixture
        // expect file addresses, which hold only when the host is empty.
        if (!std::string_view(TAVREL_WEB_HOST).empty()) {
            GTEST_SKIP() << "a build with a web host opens its pages there";
        }
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        // The fixture owns disk, so the pointer to it is withdrawn here, before the fixture is
        // destroyed. This runs after each test, even one that never set it.
        platform::setFileAccess(nullptr);
        WindowTest::TearDown();
    }

    // Where the manual of this program's install lies: the test program sits in
    // <build>/tests/window, so its prefix is <build>/tests, where the build lays the
    // manual out as an install does.
    static std::string manualPage(const char* name)
    {
        // Worked out apart from installPrefixOf, so the expected path does not lean on the code
        // under test. The folder must come without a trailing slash, or parent_path would drop
        // only the slash.
        const std::filesystem::path prefix = std::filesystem::path(platform::programFolder()).parent_path();
        return (prefix / "share/doc/tavrel" / name).string();
    }

    DiskWithoutManual disk;
};

}  // namespace

TEST(InstallPrefix, IsTheProgramFoldersParentOrForLibexecTavrelItsGrandparent)
{
    struct Case {
        const char* folder;
        const char* prefix;
    };
    // One folder is dropped, or two when the path ends in exactly libexec/tavrel. So
    // /usr/libexec/tavrel gives /usr, while /opt/libexec and a last folder named tavrel-old lose
    // only one name.
    const Case cases[] = {
        {"/usr/bin", "/usr"},
        {"/usr/games", "/usr"},
        {"/usr/local/bin", "/usr/local"},
        {"/home/ann/.local/bin", "/home/ann/.local"},
        {"/usr/libexec/tavrel", "/usr"},
        {"/home/ann/.local/libexec/tavrel", "/home/ann/.local"},
        {"/opt/libexec", "/opt"},
        {"/opt/games/libexec/tavrel-old", "/opt/games/libexec"},
        {"/srv/build/app", "/srv/build"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(Unit1::installPrefixOf(c.folder), c.prefix);
    }
}

TEST(FileAddress, PercentEncodesEveryByteButTheUnreservedOnesAndSlashes)
{
    struct Case {
        const char* path;
        const char* address;
    };
    // Encoding goes byte by byte with upper-case hex digits: the two UTF-8 bytes of one letter
    // become %C3%AB. A bare # or ? would end the path in a URL, and a bare % would be read as the
    // start of an escape.
    const Case cases[] = {
        {"/usr/share/doc/tavrel/index.html", "file:///usr/share/doc/tavrel/index.html"},
        {"/home/ann/my games/a~b_c-d.html", "file:///home/ann/my%20games/a~b_c-d.html"},
        {"/tmp/100%#?&", "file:///tmp/100%25%23%3F%26"},
        {"/home/zo\xc3\xab", "file:///home/zo%C3%AB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Unit1::fileAddress(c.path), c.address);
    }
}

TEST(PageLocation, IsTheWebPageOnAHostElseTheManualsPageUnderThePrefix)
{
    struct Case {
        const char* host;
        HelpPage page;
        const char* location;
    };
    // The prefix is passed in every case, so the first two show that a host wins over it. The name
    // index.html is the about page on a host but the help page in the manual.
    const Case cases[] = {
        {"games.example.net", HelpPage::help, "https://games.example.net/math/tavrel.html"},
        {"games.example.net", HelpPage::about, "https://games.example.net/math/index.html"},
        {"", HelpPage::help, "/opt/t/share/doc/tavrel/index.html"},
        {"", HelpPage::about, "/opt/t/share/doc/tavrel/about.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        EXPECT_EQ(Unit1::pageLocation(c.host, "/opt/t", c.page), c.location);
    }
}

TEST_F(HelpPages, HelpAndTheLogoOpenTheInstalledManualInTheBrowser)
{
    click(form().helpBtn);
    // The logo is reached as whichever picture is not hintBtn. Any further picture on the form
    // would be clicked too, and an extra page opened by it would break the exact list below.
    for (platform::Picture* picture : form().findChildren<platform::Picture*>()) {
        if (picture != form().hintBtn) {
            click(picture);
        }
    }
    // In click order, help first. The addresses go through fileAddress, so a build folder with a
    // space in its name still matches.
    const std::vector<std::string> expected{Unit1::fileAddress(manualPage("index.html")),
                                            Unit1::fileAddress(manualPage("about.html"))};
    EXPECT_EQ(desktop.openedUrls, expected);
    EXPECT_TRUE(desktop.errors.empty());
    EXPECT_EQ(message(), "");
}

TEST_F(HelpPages, AMissingManualIsReportedInTheErrorBoxAndNothingOpens)
{
    // Has to come before the click, which is when the manual is looked for.
    platform::setFileAccess(&disk);
    click(form().helpBtn);
    // An assertion that stops the test, since front() on an empty list is undefined.
    ASSERT_EQ(desktop.errors.size(), 1u);
    // The box must name the plain path, not the encoded file address; other words may stand around
    // it.
    EXPECT_NE(desktop.errors.front().find(manualPage("index.html") + " is missing"), std::string::npos);
    EXPECT_TRUE(desktop.openedUrls.empty());
    EXPECT_EQ(message(), "");
}
