// The real disk over QFile, and the switch that lets a test stand in for it. A save
// is the command line's writer (stdio_files.h), so that the window and --out treat
// links, devices and the file replaced alike: a regular file goes to a temporary file
// in its folder that is renamed into place only after it is complete and flushed, so
// a failure never leaves a half file or a stray temporary behind. A read takes regular
// files alone, and opens without blocking, since a FIFO or a device would hold the
// window until some other program wrote to it.
#include "file_access.h"
#include "stand_in.h"
#include "stdio_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace platform {

namespace {

QString fileName(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

bool isRegularFile(const struct stat& facts)
{
    return S_ISREG(facts.st_mode);
}

// At most maxBytes of the regular file at path; checked before it is opened, and again
// on the opened file, in case the name was given to another file in between.
std::optional<std::vector<std::uint8_t>> readRegularFileStart(const std::string& path, std::size_t maxBytes)
{
    struct stat facts {};
    if (::stat(path.c_str(), &facts) != 0 || !isRegularFile(facts)) {
        return std::nullopt;
    }
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        return std::nullopt;
    }
    QFile file;
    // From here on the file owns the descriptor and closes it.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return std::nullopt;
    }
    if (::fstat(descriptor, &facts) != 0 || !isRegularFile(facts)) {
        return std::nullopt;
    }
    const QByteArray data = file.read(static_cast<qint64>(maxBytes));
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

class DiskFileAccess final : public FileAccess {
public:
    std::optional<std::vector<std::uint8_t>> readStart(const std::string& path,
                                                       std::size_t maxBytes) override
    {
        return readRegularFileStart(path, maxBytes);
    }

    bool replaceWhole(const std::string& path, std::span<const std::uint8_t> bytes) override
    {
        WriteFailure ignored;
        return writeFileAtomically(path, bytes, ignored);
    }

    bool exists(const std::string& path) override { return QFileInfo::exists(fileName(path)); }
};

StandInSlot<FileAccess> standIn;

}  // namespace

FileAccess& diskFileAccess()
{
    static DiskFileAccess disk;
    return disk;
}

FileAccess& fileAccess()
{
    return standIn.orReal(diskFileAccess());
}

void setFileAccess(FileAccess* replacement)
{
    standIn.set(replacement);
}

SplitPath splitAtLastSeparator(const std::string& path)
{
    const auto separator = path.rfind('/');
    if (separator == std::string::npos) {
        return {std::nullopt, path};
    }
    return {path.substr(0, separator), path.substr(separator + 1)};
}

std::string joinPath(const std::optional<std::string>& folder, const std::string& name)
{
    return folder ? *folder + '/' + name : name;
}

}  // namespace platform
