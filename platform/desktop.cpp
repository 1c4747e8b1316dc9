// The real desktop over Qt's dialogs, message boxes and URL handler, the switch that
// lets a test stand in for it, and the form's file dialog on top of it.
//
// The boxes open over the active window so that they stay modal to the game. The save
// dialog never asks about an existing file (the save command asks its own question),
// and the open dialog takes a typed name of a missing file (the read then fails).
#include "desktop.h"
#include "stand_in.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <utility>

namespace platform {

namespace {

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

class QtDesktop final : public Desktop {
public:
    std::optional<std::string> chooseFile(FileDialogKind kind, const FileFilter& filter) override
    {
        QFileDialog dialog(QApplication::activeWindow());
        dialog.setNameFilter(text(filter.description + " (" + filter.pattern + ")"));
        dialog.setFileMode(QFileDialog::AnyFile);
        if (kind == FileDialogKind::save) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        } else {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
        }
        if (dialog.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        const QStringList chosen = dialog.selectedFiles();
        if (chosen.isEmpty()) {
            return std::nullopt;
        }
        return QFile::encodeName(chosen.first()).toStdString();
    }

    bool confirmOkCancel(const std::string& question) override
    {
        return QMessageBox::question(QApplication::activeWindow(), QString(), text(question),
                                     QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
    }

    void showError(const std::string& message) override
    {
        QMessageBox::critical(QApplication::activeWindow(), QString(), text(message));
    }

    void openUrl(const std::string& url) override { QDesktopServices::openUrl(QUrl(text(url))); }
};

StandInSlot<Desktop> standIn;

}  // namespace

Desktop& desktop()
{
    static QtDesktop real;
    return standIn.orReal(real);
}

void setDesktop(Desktop* replacement)
{
    standIn.set(replacement);
}

FileDialog::FileDialog(FileDialogKind kind, FileFilter filter) : kind_(kind), filter_(std::move(filter)) {}

bool FileDialog::execute()
{
    auto chosen = desktop().chooseFile(kind_, filter_);
    if (!chosen) {
        return false;
    }
    fileName_ = std::move(*chosen);
    return true;
}

}  // namespace platform
