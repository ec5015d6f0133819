#include "platform/testing/ScreenTesting.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

TEST(ControlsStyle, RecordScreenDropDownLooksTheSameInEveryLaunch)
{
    // Given a user's folders of their own, and a computer without a sound server, so that every launch
    // lists the same microphones
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : {u"XDG_DATA_HOME"_s, u"XDG_CONFIG_HOME"_s, u"XDG_CACHE_HOME"_s}) {
        ASSERT_TRUE(QDir(home.path()).mkpath(name.toLower()));
        environment.insert(name, home.filePath(name.toLower()));
    }
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"PULSE_SERVER"_s, u"unix:"_s + home.filePath(u"no-sound-server"_s));
    environment.remove(u"QT_QUICK_CONTROLS_STYLE"_s);
    const QString folder = testing::screenshotFolder();

    // When the application starts twenty times, each time in a fresh process, and shows the record screen
    QImage first;
    for (int launch = 1; launch <= 20; ++launch) {
        const QString file = QDir(folder).filePath(u"record-microphone-launch-%1.png"_s.arg(launch));
        QFile::remove(file);
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(TESSARO_RECORD_SCREEN_PROBE), {file});
        ASSERT_TRUE(probe.waitForFinished(30000)) << "arranque " << launch;
        ASSERT_EQ(probe.exitCode(), 0) << "arranque " << launch << ": " << probe.readAllStandardError().toStdString();
        const QImage picture(file);
        ASSERT_FALSE(picture.isNull()) << file.toStdString();

        // Then the drop-down's pixels are the same as in the first launch
        if (first.isNull())
            first = picture;
        else
            EXPECT_EQ(picture, first) << "el arranque " << launch << " dibuja otro selector: " << file.toStdString();
    }
}

} // namespace
} // namespace tessaro
