// The system clipboard over Qt's, and the switch that lets a test stand in for it.
#include "clipboard.h"
#include "stand_in.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

namespace platform {

namespace {

class QtClipboard final : public Clipboard {
public:
    std::string text() override { return QGuiApplication::clipboard()->text().toStdString(); }

    void setText(const std::string& text) override
    {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    }
};

StandInSlot<Clipboard> standIn;

}  // namespace

Clipboard& clipboard()
{
    static QtClipboard system;
    return standIn.orReal(system);
}

void setClipboard(Clipboard* replacement)
{
    standIn.set(replacement);
}

}  // namespace platform
