// The texts that the speed buttons and the list box draw themselves: where the style's
// own drawing puts them, in the colour of the control's state.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QRect>
#include <QStyleOptionButton>

#include "platform/font.h"
#include "platform/form.h"
#include "platform/list_box.h"
#include "platform/speed_button.h"

namespace {

// The pixels of exactly color inside area.
QRect inkOf(const QImage& image, QColor color, QRect area)
{
    // Starts empty, and uniting an empty rectangle with a pixel gives that pixel, so the result is
    // the smallest box round all matches: (3,4) and (7,9) give 5 by 6. It stays empty when nothing
    // matches. Blended edge pixels are left out, since the colour must be exact.
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) == color) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// Strokes wide enough that smoothing leaves some pixels in the very colour.
const platform::Font captionFont{"Arial", 16, platform::FontStyle::bold, platform::Color::bgr(0xFF0000)};
// Colours are read as blue, green, red, so this is the QColor(128, 0, 0) looked for in the rows.
const platform::Font rowFont{"Arial", 16, platform::FontStyle::bold, platform::Color::bgr(0x000080)};

}  // namespace

TEST(ControlText, ACaptionStandsWhereTheStylePutsItInItsColourAndGreysWhenDisabled)
{
    platform::Form form;
    auto* button = new platform::SpeedButton(&form);
    button->setGeometry(0, 0, 81, 25);
    button->setCaption("clear");
    platform::applyFont(*button, captionFont);

    const QImage up = button->grab().toImage();
    // The style's own drawing of a push button with that caption.
    QImage styled(up.size(), QImage::Format_RGB32);
    styled.fill(Qt::white);
    {
        QPainter painter(&styled);
        painter.setFont(button->font());
        QStyleOptionButton option;
        // This takes the rectangle, state and palette from the button, but not its caption or
        // raised look, which are set below.
        option.initFrom(button);
        option.text = QStringLiteral("clear");
        option.state |= QStyle::State_Raised;
        button->style()->drawControl(QStyle::CE_PushButton, &option, &painter, button);
    }
    const QRect ink = inkOf(up, QColor(0, 0, 255), up.rect());
    // Without this check, two drawings that both lack the colour would compare equal as empty
    // rectangles.
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_EQ(ink, inkOf(styled, QColor(0, 0, 255), styled.rect()));

    button->setEnabled(false);
    const QImage disabled = button->grab().toImage();
    EXPECT_TRUE(inkOf(disabled, QColor(0, 0, 255), disabled.rect()).isEmpty());
    EXPECT_FALSE(inkOf(disabled, button->palette().color(QPalette::Disabled, QPalette::ButtonText), disabled.rect())
                     .isEmpty());
}

TEST(ControlText, AListRowShowsItsTextInTheColourOfItsState)
{
    platform::Form form;
    auto* list = new platform::ListBox(&form, 22);
    list->setGeometry(0, 0, 81, 105);
    platform::applyFont(*list, rowFont);
    list->setItems({"10 x 10", "12 x 12"});
    // Selecting the second row lets one grab show both a plain and a selected row.
    list->setItemIndex(1);
    const QPalette& palette = list->palette();

    // Item rectangles are relative to the viewport, while grab shows the whole list with its
    // frame, so they are moved by the viewport's position.
    const auto row = [&](int index) { return list->visualItemRect(list->item(index)).translated(list->viewport()->pos()); };
    QImage shown = list->grab().toImage();
    const QRect plain = inkOf(shown, QColor(128, 0, 0), row(0));
    EXPECT_FALSE(plain.isEmpty());
    // The form is never shown and so is not the active window, which is why the selected row takes
    // its colour from the inactive group.
    EXPECT_FALSE(inkOf(shown, palette.color(QPalette::Inactive, QPalette::HighlightedText), row(1)).isEmpty());
    EXPECT_TRUE(inkOf(shown, QColor(128, 0, 0), row(1)).isEmpty());
    // Where a list of the style's own drawing shows the same row.
    QListWidget styled(&form);
    styled.setGeometry(list->geometry());
    styled.setFont(list->font());
    styled.setPalette(list->palette());
    styled.addItems({"10 x 10", "12 x 12"});
    // The row height of 22 matches the one given to the ListBox; left to itself, the plain list
    // would size its rows from the font and the rows would not line up.
    styled.item(0)->setSizeHint({list->viewport()->width(), 22});
    styled.item(1)->setSizeHint({list->viewport()->width(), 22});
    const QImage own = styled.grab().toImage();
    EXPECT_EQ(plain, inkOf(own, QColor(128, 0, 0), row(0)));

    list->setEnabled(false);
    // The earlier image is a snapshot, so the list is grabbed again after the change of state.
    shown = list->grab().toImage();
    EXPECT_TRUE(inkOf(shown, QColor(128, 0, 0), row(0)).isEmpty());
    EXPECT_FALSE(inkOf(shown, palette.color(QPalette::Disabled, QPalette::Text), row(0)).isEmpty());
}
