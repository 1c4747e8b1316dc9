// Helpers of the entry-mode, play-mode and report tests: boards entered by real
// presses from little pictures, the board read back as a picture, and what a cell
// shows on screen.
//
// Pictures are rows, cell 1 first: '_' empty, '0' and '1' given digits, 'o' and 'i'
// user digits, 'O' and 'I' hint digits.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/hint_command.h"
#include "pixels.h"
#include "puzzle/binp_unit.h"
#include "tests/game/board_pictures.h"
#include "window/board_view.h"
#include "window/colors.h"
#include "window/form1.h"
#include "window/game_operation.h"
#include "window_fixture.h"

class BoardTest : public WindowTest {
protected:
    void pressCell(int x, int y) { pressBoard((x - 1) * Unit1::cellPitch + 20, (y - 1) * Unit1::cellPitch + 20); }

    // Picks the picture's size in the size list if it is not in force, then gives each
    // '0' one press and each '1' two, in entry mode.
    void enterGivens(const Picture& rows)
    {
        const int size = static_cast<int>(rows.size());
        chooseSize(size);
        for (int y = 1; y <= size; ++y) {
            const std::string_view row = rows[static_cast<std::size_t>(y - 1)];
            for (int x = 1; x <= size; ++x) {
                const auto presses = static_cast<int>(std::string_view("_01").find(row[static_cast<std::size_t>(x - 1)]));
                for (int i = 0; i < presses; ++i) {
                    pressCell(x, y);
                }
            }
        }
    }

    void startPlay(const Picture& rows)
    {
        enterGivens(rows);
        click(form().playBtn);
        ASSERT_EQ(form().game.mode, game::mdPlay);
    }


    // A highlighted hint cell pushed on the chain and ringed, placed and shown as the
    // hint command places one.
    void placeHint(int x, int y, std::uint8_t digit) const
    {
        form().runOperation([=](game::Game& g) {
            game::placeHintCell(g, x, y, digit);
            return game::TChanges{};
        });
    }

    static std::uint8_t at(int x, int y) { return binp_unit::packPosition(x, y); }

    QImage boardImage() const { return windowImage().copy(form().gamebox->geometry()); }

    // The cell's interior, as the screen shows it.
    QImage cellImage(int x, int y) const { return boardImage().copy(interior(x, y)); }

    bool showsColour(int x, int y, platform::Color colour) const
    {
        return countColour(boardImage(), interior(x, y), qt(colour)) > 0;
    }

    // The cells of the current size that show ring pixels, as packed positions.
    std::vector<std::uint8_t> ringedCells() const
    {
        const QImage image = boardImage();
        std::vector<std::uint8_t> cells;
        for (int y = 1; y <= form().game.gamesize; ++y) {
            for (int x = 1; x <= form().game.gamesize; ++x) {
                if (countPixels(image, interior(x, y), isRing) > 0) {
                    cells.push_back(at(x, y));
                }
            }
        }
        return cells;
    }

    static std::vector<std::uint8_t> ringOn(int x, int y) { return {at(x, y)}; }
};
