// libtavrel-print.so: the board printed with Qt's print support, which only this module
// links; the window loads it on its first print (printing.h). Everything is drawn as
// vectors in printer units, so it prints sharply at any resolution and to PDF alike: a
// thin grid, the givens in the bold face, the player's digits in the plain one, the
// title centred above, the whole centred on the page.
//
// A PDF file is drawn in memory and written whole as a save is, beside the old file and
// renamed into its place (stdio_files.h): a full disk or a folder that takes no file
// leaves the old file or none, never a cut PDF, and the failure is told.
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "platform/printing.h"
#include "platform/stdio_files.h"

namespace {

using platform::PrintChoice;
using platform::PrintedBoard;
using platform::PrintOutcome;

QFont printFont(bool bold, qreal points)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The person's choice in the desktop's print dialog, the option of the player's cells
// on a tab of its own; nullopt for a cancel.
std::optional<PrintChoice> askThePerson(QPrinter& printer, const PrintedBoard& board, const PrintChoice& offered)
{
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    QCheckBox* playersCells = nullptr;
    if (!board.playersCellsOption.empty()) {
        auto tab = std::make_unique<QWidget>();
        tab->setWindowTitle(QString::fromStdString(board.optionsTabTitle));
        playersCells = new QCheckBox(QString::fromStdString(board.playersCellsOption), tab.get());
        playersCells->setChecked(offered.withPlayersCells);
        auto* layout = new QVBoxLayout(tab.get());
        layout->addWidget(playersCells);
        layout->addStretch();
        dialog.setOptionTabs({tab.release()});
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return PrintChoice{playersCells != nullptr && playersCells->isChecked(), std::nullopt};
}

void drawBoard(QPainter& painter, const QRectF& page, const PrintedBoard& board, bool withPlayersCells)
{
    const qreal side = std::min(page.width(), page.height()) * 0.75;
    const qreal cell = side / board.size;
    const QFont titleFont = printFont(true, 24);
    const qreal titleHeight = QFontMetricsF(titleFont, painter.device()).height() * 2;
    const QRectF grid(page.center().x() - side / 2, page.center().y() - (side - titleHeight) / 2, side, side);

    painter.setFont(titleFont);
    painter.drawText(QRectF(page.left(), grid.top() - titleHeight, page.width(), titleHeight),
                     Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(board.title));

    const qreal thin = cell / 60;
    painter.setPen(QPen(Qt::black, thin));
    for (int line = 1; line < board.size; ++line) {
        painter.drawLine(QLineF(grid.left() + line * cell, grid.top(), grid.left() + line * cell, grid.bottom()));
        painter.drawLine(QLineF(grid.left(), grid.top() + line * cell, grid.right(), grid.top() + line * cell));
    }
    painter.setPen(QPen(Qt::black, 2.5 * thin));
    painter.drawRect(grid);

    const qreal digitPoints = cell * 0.55 * 72 / painter.device()->logicalDpiY();
    for (int y = 0; y < board.size; ++y) {
        for (int x = 0; x < board.size; ++x) {
            const platform::PrintedCell& printed = board.cells.at(static_cast<std::size_t>(y * board.size + x));
            if (printed.digit < 0 || (!printed.given && !withPlayersCells)) {
                continue;
            }
            painter.setFont(printFont(printed.given, digitPoints));
            painter.drawText(QRectF(grid.left() + x * cell, grid.top() + y * cell, cell, cell), Qt::AlignCenter,
                             QString::number(printed.digit));
        }
    }
}

// The page drawn on device, whose painter's origin is the corner of the printable part
// of the page; false, with error set, when the device takes no painting.
bool drawPage(QPagedPaintDevice& device, const QPageLayout& layout, int resolution, const PrintedBoard& board,
              bool withPlayersCells, std::string& error)
{
    QPainter painter;
    if (!painter.begin(&device)) {
        error = "the printer refused the page";
        return false;
    }
    const QSizeF printable = layout.paintRectPixels(resolution).size().toSizeF();
    drawBoard(painter, QRectF(QPointF(0, 0), printable), board, withPlayersCells);
    if (!painter.end()) {
        error = "the printer refused the page";
        return false;
    }
    return true;
}

PrintOutcome printToPdfFile(const QPrinter& printer, const PrintedBoard& board, bool withPlayersCells,
                            const std::string& file, std::string& error)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setTitle(QString::fromStdString(board.documentName));
        writer.setCreator(QStringLiteral("Tavrel"));
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        if (!drawPage(writer, writer.pageLayout(), writer.resolution(), board, withPlayersCells, error)) {
            return PrintOutcome::failed;
        }
    }
    const QByteArray& bytes = pdf.data();
    platform::WriteFailure failure;
    if (!platform::writeFileAtomically(
            file, {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())},
            failure)) {
        const std::string where = failure.folder ? "its folder '" + *failure.folder + "'" : std::string("it");
        error = "'" + file + "': " + where + " cannot be written: " + failure.words;
        return PrintOutcome::failed;
    }
    return PrintOutcome::printed;
}

}  // namespace

extern "C" Q_DECL_EXPORT PrintOutcome tavrelPrintBoard(const PrintedBoard& board, const PrintChoice& offered,
                                                       platform::PrintDialog* standIn, std::string& error)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(board.documentName));
    const std::optional<PrintChoice> chosen =
        standIn != nullptr ? standIn->choose(offered) : askThePerson(printer, board, offered);
    if (!chosen) {
        return PrintOutcome::cancelled;
    }
    // The stand-in names its file; the person may have chosen one in the dialog.
    const std::string pdfFile = chosen->pdfFile.value_or(
        printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName().toStdString() : std::string());
    if (!pdfFile.empty()) {
        return printToPdfFile(printer, board, chosen->withPlayersCells, pdfFile, error);
    }
    if (!drawPage(printer, printer.pageLayout(), printer.resolution(), board, chosen->withPlayersCells, error)) {
        return PrintOutcome::failed;
    }
    return PrintOutcome::printed;
}
