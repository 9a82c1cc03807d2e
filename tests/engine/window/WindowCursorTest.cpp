/*
 * Sets a wanted cursor through the static Cursor functions, calls Apply on a WindowCursor, then
 * reads SDL's own state to see what took effect. The fixture opens a real 64 x 64 window for this,
 * so the tests are skipped where there is no display.
 */
#include "engine/window/WindowCursor.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/Cursor.h"
#include "engine/render/Texture.h"
#include "engine/window/Window.h"

namespace engine {
namespace {

class WindowCursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Window::DisplayAvailable())
            GTEST_SKIP() << "no display; run under xvfb-run";
        std::string error;
        window_ = Window::Open({"cursor test", 64, 64, true}, error);
        ASSERT_NE(window_, nullptr) << error;
        cursor_ = std::make_unique<WindowCursor>(*window_);
    }
    // The wanted state is static and would leak into the next test, so it is reset here. The
    // WindowCursor goes before the window it was built on.
    void TearDown() override {
        Cursor::Reset();
        cursor_.reset();
        window_.reset();
    }

    std::unique_ptr<Window> window_;
    std::unique_ptr<WindowCursor> cursor_;
};

TEST_F(WindowCursorTest, VisibilityAndImageFollowTheWantedState) {
    SDL_Cursor* systemCursor = SDL_GetCursor();
    Cursor::SetVisible(false);
    cursor_->Apply();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    Cursor::SetVisible(true);
    cursor_->Apply();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);

    auto image = std::make_shared<Texture>();
    image->width = image->height = 8;
    image->pixels.assign(8 * 8 * 4, 255);
    Cursor::SetCursor(image, {3, 4});
    cursor_->Apply();
    EXPECT_NE(SDL_GetCursor(), systemCursor);

    Cursor::SetCursor(nullptr, {0, 0});
    cursor_->Apply();
    EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());
}

TEST_F(WindowCursorTest, AnImageWithTooFewPixelsKeepsTheSystemCursor) {
    auto image = std::make_shared<Texture>();
    image->width = image->height = 16;
    // At four bytes a pixel a 16 x 16 image needs 1024 bytes. With 10, Apply has to fall back to
    // the default cursor.
    image->pixels.assign(10, 0);
    Cursor::SetCursor(image, {0, 0});
    cursor_->Apply();
    EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());
}

}  // namespace
}  // namespace engine
