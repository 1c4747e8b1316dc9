// The system clipboard over Qt's, and the switch that lets a test stand in for it.
#include "clipboard.h"
#include "stand_in.h"

#include <QBuffer>
#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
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

    std::string pictureBytes() override
    {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        if (data == nullptr) {
            return {};
        }
        // The bytes as copied, when they are a PNG or a JPEG already.
        for (const QString& type : {QStringLiteral("image/png"), QStringLiteral("image/jpeg")}) {
            if (data->hasFormat(type)) {
                const QByteArray bytes = data->data(type);
                return bytes.toStdString();
            }
        }
        if (!data->hasImage()) {
            return {};
        }
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        qvariant_cast<QImage>(data->imageData()).save(&buffer, "PNG");
        return png.toStdString();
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
