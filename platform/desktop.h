// What the window asks of the desktop besides drawing: file dialogs, an OK/Cancel
// box, an error box and opening a web address.
//
// Everything goes through one Desktop object, the real desktop by default; tests
// install their own, which answers the dialogs and records the addresses, so no
// test waits for a person or reaches a network.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace platform {

enum class FileDialogKind : unsigned char { open, save };

// One filter entry: "Binary puzzles|BIN_*" is description "Binary puzzles", pattern "BIN_*";
// the real dialog shows it as "Binary puzzles (BIN_*)".
struct FileFilter {
    std::string description;
    std::string pattern;
};

class Desktop {
public:
    virtual ~Desktop() = default;

    // The chosen path, or nullopt when the user cancels. The save dialog asks nothing
    // about existing files; the open dialog accepts a typed name of a missing file.
    virtual std::optional<std::string> chooseFile(FileDialogKind kind, const FileFilter& filter) = 0;

    // True only when the user answers OK.
    virtual bool confirmOkCancel(const std::string& text) = 0;

    virtual void showError(const std::string& text) = 0;

    // Asks the user's default handler to open url; the result is not reported.
    virtual void openUrl(const std::string& url) = 0;
};

Desktop& desktop();

// nullptr puts the real desktop back.
void setDesktop(Desktop* replacement);

// A file dialog with one filter, as the window declares it.
class FileDialog {
public:
    FileDialog(FileDialogKind kind, FileFilter filter);

    // Shows the dialog; true when a file was chosen, whose path fileName() then gives.
    // A cancel leaves fileName() as it was.
    bool execute();
    const std::string& fileName() const { return fileName_; }
    const FileFilter& filter() const { return filter_; }
    FileDialogKind kind() const { return kind_; }

private:
    FileDialogKind kind_;
    FileFilter filter_;
    std::string fileName_;
};

}  // namespace platform
