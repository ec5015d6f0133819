#include "app/internal/MicrophoneVoiceSampleRecorder.h"

#include "recording/CaptureFactory.h"

#include <QProcess>
#include <QSettings>

namespace tessaro {

using namespace Qt::StringLiterals;

MicrophoneVoiceSampleRecorder::~MicrophoneVoiceSampleRecorder()
{
    stop();
}

std::expected<QString, QString> MicrophoneVoiceSampleRecorder::start(const QString& directory,
                                                                     std::function<void(float)> onLevel)
{
    const QString preferred = QSettings().value(u"preferredMicrophoneID"_s).toString();
    auto capture = makeMicrophoneCapture(directory, AudioQuality::voice, preferred);
    if (!capture)
        return std::unexpected(capture.error().message());
    (*capture)->setCallbacks({std::move(onLevel), {}, {}});
    if (auto started = (*capture)->start(); !started)
        return std::unexpected(started.error().message());
    m_capture = std::move(*capture);
    return m_capture->filePath();
}

void MicrophoneVoiceSampleRecorder::stop()
{
    if (!m_capture)
        return;
    m_capture->stop();
    m_capture.reset();
}

void SoundServerMicrophoneAccess::openSettings()
{
    // The desktop's sound settings where it has them; nothing happens on a desktop without.
    QProcess::startDetached(u"gnome-control-center"_s, {u"sound"_s});
}

} // namespace tessaro
