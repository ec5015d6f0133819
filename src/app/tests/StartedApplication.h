#pragma once

#include "app/LaunchMode.h"
#include "app/TessaroApp.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace tessaro::testing {

/// Starts the real application into `app`, waits for the first frame of its window and returns
/// that window (the main one, or the library's error window); null when none appeared.
inline QQuickWindow* startApplication(std::unique_ptr<TessaroApp>& app)
{
    app = std::make_unique<TessaroApp>(LaunchMode{});
    EXPECT_TRUE(app->showMainWindow());
    auto* window = qobject_cast<QQuickWindow*>(QGuiApplication::topLevelWindows().value(0));
    if (!window)
        return nullptr;
    QSignalSpy frame(window, &QQuickWindow::frameSwapped);
    EXPECT_TRUE(frame.wait(10000));
    return window;
}

} // namespace tessaro::testing
