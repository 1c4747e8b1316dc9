// The manual is found from the running program's own place, so that an install
// under /usr, /usr/local or ~/.local each opens its own copy.
#include "help_pages.h"

#include "platform/desktop.h"
#include "platform/file_access.h"
#include "platform/program_location.h"

namespace Unit1 {

namespace {

// Fixed when the program is built; openHelpPage and logoDestination both choose between web and
// manual by testing whether it is empty.
constexpr std::string_view webHost = TAVREL_WEB_HOST;
constexpr std::string_view hexDigits = "0123456789ABCDEF";

std::string parentOf(const std::string& folder)
{
    // A path with no folder part gives an empty string.
    const auto split = platform::splitAtLastSeparator(folder);
    return split.folder.value_or(std::string());
}

bool isUnreserved(unsigned char c)
{
    // "/" passes unchanged so that the path keeps its separators; bytes above 127 fall outside
    // these ranges and are encoded.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/';
}

}  // namespace

std::string installPrefixOf(const std::string& programFolder)
{
    const std::string parent = parentOf(programFolder);
    // "/usr/libexec/tavrel" goes up twice to "/usr", while "/usr/bin" goes up once to the same
    // prefix.
    if (programFolder.ends_with("/libexec/tavrel")) {
        return parentOf(parent);
    }
    return parent;
}

std::string fileAddress(const std::string& path)
{
    std::string address = "file://";
    for (const char c : path) {
        // A plain char may be signed, and a negative value would make the shifted index below
        // wrong. Byte 0xC3 becomes "%C3", a space "%20".
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(byte)) {
            address += c;
        } else {
            address += '%';
            address += hexDigits.at(byte >> 4);
            address += hexDigits.at(byte & 15);
        }
    }
    return address;
}

std::string pageLocation(std::string_view host, const std::string& prefix, HelpPage page)
{
    if (!host.empty()) {
        const std::string_view path = page == HelpPage::help ? "/math/tavrel.html" : "/math/index.html";
        return "https://" + std::string(host) + std::string(path);
    }
    const std::string_view file = page == HelpPage::help ? "/index.html" : "/about.html";
    return prefix + "/" + std::string(manualFolder) + std::string(file);
}

void openHelpPage(HelpPage page)
{
    // With no host this is a plain file path, so it is tested and reported as it stands and
    // encoded only for the browser.
    const std::string location = pageLocation(webHost, installPrefixOf(platform::programFolder()), page);
    if (!webHost.empty()) {
        platform::desktop().openUrl(location);
    } else if (platform::fileAccess().exists(location)) {
        platform::desktop().openUrl(fileAddress(location));
    } else {
        platform::desktop().showError("Tavrel's manual is not installed: " + location + " is missing.");
    }
}

std::string logoDestination()
{
    // Makes the same choice as openHelpPage, so the spoken name matches the page that Image1Click
    // opens.
    return webHost.empty() ? "about Tavrel" : "home page";
}

}  // namespace Unit1
