// window_fixture.h: the real main window, loaded, with the means to click it like a player.
#pragma once

#include <memory>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include "design/form.h"
#include "tests/modal_answerer.h"
#include "ui/cell_image.h"
#include "ui/main_window.h"
#include "ui/message_box.h"

namespace torvelle::testing {

// What a window built, held against its design: every control by its name, at its place (a
// fitted label at its corner), in its font and colour, shown or hidden.
inline void expectBuiltAsDesigned(const QWidget* client, const design::Window& window)
{
    // The client area must match the design's client width and height exactly.
    EXPECT_EQ(client->size(), QSize(window.clientWidth, window.clientHeight));
    for (const design::Control& c : window.controls) {
        SCOPED_TRACE(std::string(c.name));
        // The name is converted with its explicit length, so it need not end in a null character.
        const auto* w = client->findChild<const QWidget*>(
            QString::fromUtf8(c.name.data(), static_cast<qsizetype>(c.name.size())));
        // A failed ASSERT returns from this whole function, so the controls after a missing one go
        // unchecked.
        ASSERT_NE(w, nullptr);
        const design::Rect r = c.rect;
        EXPECT_EQ(w->pos(), QPoint(r.left, r.top));
        const QString text = displayText(c.text);
        if (const auto* label = qobject_cast<const QLabel*>(w); label && r.width > 0) {
            EXPECT_EQ(label->text(), text); // a fitted label gets its text at load
        }
        if (const auto* frame = qobject_cast<const QGroupBox*>(w)) {
            EXPECT_EQ(frame->title(), text);
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            EXPECT_EQ(button->text(), text);
        }
        // A zero width in the design leaves the control's size unchecked.
        if (r.width > 0) {
            EXPECT_EQ(w->size(), QSize(r.width, r.height));
        }
        // A control's own font replaces the window's, and an empty face falls back to the window's
        // face.
        const design::Font font = c.font.value_or(window.font);
        EXPECT_EQ(w->font().family(), QString::fromUtf8(font.face.empty() ? window.font.face.data()
                                                                          : font.face.data()));
        EXPECT_EQ(w->font().pointSizeF(), font.points);
        EXPECT_EQ(w->font().bold(), font.bold);
        if (c.colour) {
            EXPECT_EQ(w->palette().color(QPalette::WindowText),
                      QColor(c.colour->red, c.colour->green, c.colour->blue));
        }
        // isVisibleTo checks the control's own shown or hidden state up to its top-level window,
        // whether or not that window is on screen.
        EXPECT_EQ(w->isVisibleTo(w->window()), c.visible);
    }
}

class WindowTest : public ::testing::Test {
protected:
    WindowTest()
    {
        window = std::make_unique<Form1>();
        // Set before Form_Load, so any request to end the program during loading is counted here
        // and does not end the test process.
        window->programEnder = [this] { ++programEnds; };
        window->Form_Load();
        window->activateWindow();
        // Clicks and keys need the window active to reach it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // A missing child fails the test with its name but still returns nullptr.
    template <typename T = QWidget> T* child(const QString& name) const
    {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Cell i is the child named "Image1(i)", for example cell(3) finds "Image1(3)".
    CellImage* cell(int i) const { return child<CellImage>(QStringLiteral("Image1(%1)").arg(i)); }
    QLabel* label(const QString& name) const { return child<QLabel>(name); }
    QSlider* slider() const { return child<QSlider>(QStringLiteral("Slider1")); }
    QProgressBar* progress() const { return child<QProgressBar>(QStringLiteral("Progre")); }

    void clickCell(int i) { QTest::mouseClick(cell(i), Qt::LeftButton, {}, QPoint(16, 16)); }
    // Through the window, as the desktop delivers it: press, release, press, release.
    void doubleClickCell(int i)
    {
        // The event goes to the window's handle, so the cell's point is mapped into window
        // coordinates: a cell at (40, 60) gives (56, 76).
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {},
                           cell(i)->mapTo(window.get(), QPoint(16, 16)));
    }
    void releaseSliderWith(Qt::MouseButton button)
    {
        // Press and release at one point, near the slider's left end.
        QTest::mousePress(slider(), button, {}, QPoint(2, 8));
        QTest::mouseRelease(slider(), button, {}, QPoint(2, 8));
    }
    void placeFleetOnRowA()
    {
        for (int i = 0; i < 10; ++i)
            clickCell(i);
    }

    // Declared before window, so it is constructed first and destroyed after the window.
    ModalAnswerer boxes;
    std::unique_ptr<Form1> window;
    int programEnds = 0;
};

} // namespace torvelle::testing
