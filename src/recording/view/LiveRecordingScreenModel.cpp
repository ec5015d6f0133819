#include "recording/view/LiveRecordingScreenModel.h"

#include "recording/internal/RecordingLogging.h"
#include "store/RawValue.h"

#include <QLocale>
#include <QSettings>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace tessaro {

namespace {

const QString gainKey = u"micGain"_s;

double snappedGain(double gain)
{
    if (!std::isfinite(gain))
        return 1.0;
    const double clamped = std::clamp(gain, LiveRecordingScreenModel::minimumGain, LiveRecordingScreenModel::maximumGain);
    return std::round(clamped / LiveRecordingScreenModel::gainStep) * LiveRecordingScreenModel::gainStep;
}

} // namespace

LiveRecordingScreenModel::LiveRecordingScreenModel(RecordingViewModel& session, AudioCaptureService& capture,
                                                   QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_capture(capture)
    , m_phase(session.phase())
    , m_markerCount(session.liveMarkers().size())
    , m_markers(new LiveMarkerListModel(session, this))
    , m_prompt(new RecordingPromptOverlayModel(session, this))
{
    // The capture reads the same setting when it starts; 0 or nothing stored means unchanged.
    const double stored = QSettings().value(gainKey, 1.0).toDouble();
    m_micGain = stored > 0 ? snappedGain(stored) : 1.0;
    // Every phase-derived answer may change with a phase change; QML ignores repeated values.
    for (auto signal : {&LiveRecordingScreenModel::startingChanged, &LiveRecordingScreenModel::pausedChanged,
                        &LiveRecordingScreenModel::canPauseChanged, &LiveRecordingScreenModel::canStopChanged,
                        &LiveRecordingScreenModel::canMarkChanged, &LiveRecordingScreenModel::interviewChanged,
                        &LiveRecordingScreenModel::waveStateChanged})
        connect(&session, &RecordingViewModel::phaseChanged, this, signal);
    connect(&session, &RecordingViewModel::elapsedChanged, this, &LiveRecordingScreenModel::timerTextChanged);
    connect(&session, &RecordingViewModel::micLevelsChanged, this, &LiveRecordingScreenModel::micActiveChanged);
    connect(&session, &RecordingViewModel::systemLevelsChanged, this, &LiveRecordingScreenModel::systemActiveChanged);
    connect(&session, &RecordingViewModel::micLevelsChanged, this, &LiveRecordingScreenModel::micLevelsChanged);
    connect(&session, &RecordingViewModel::systemLevelsChanged, this, &LiveRecordingScreenModel::systemLevelsChanged);
    connect(&session, &RecordingViewModel::phaseChanged, this, &LiveRecordingScreenModel::followPhase);
    connect(&session, &RecordingViewModel::countSummaryChanged, this, &LiveRecordingScreenModel::followMarkers);
}

void LiveRecordingScreenModel::followPhase()
{
    const auto phase = m_session.phase();
    const bool stopped = phase == RecordingViewModel::Phase::stopping && m_phase != phase;
    m_phase = phase;
    if (stopped)
        announce(tr("Recording stopped. Transcribing"));
}

void LiveRecordingScreenModel::followMarkers()
{
    const QList<RecordingViewModel::LiveMarker>& markers = m_session.liveMarkers();
    const bool added = markers.size() > m_markerCount;
    m_markerCount = markers.size();
    if (!added)
        return;
    //: Spoken when a marker is added; %1 is its time into the recording, e.g. "12:05"
    QString text = tr("Marker added at %1").arg(clockText(markers.back().offset));
    if (const QString summary = m_session.countSummary(); !summary.isEmpty())
        text += u", "_s + summary;
    announce(text);
}

void LiveRecordingScreenModel::announce(const QString& text)
{
    m_announcement = text;
    Q_EMIT announced();
}

LiveWaveformLayout::State LiveRecordingScreenModel::waveStateFor(RecordingViewModel::Phase phase)
{
    using Phase = RecordingViewModel::Phase;
    using State = LiveWaveformLayout::State;
    switch (phase) {
    case Phase::idle:
    case Phase::starting:
        return State::Preparing;
    case Phase::recording:
        return State::Recording;
    case Phase::paused:
        return State::Paused;
    case Phase::stopping:
    case Phase::finished:
        return State::Settled;
    case Phase::failed:
        return State::Failed;
    }
    return State::Preparing;
}

bool LiveRecordingScreenModel::isActive(const QList<float>& levels)
{
    return !levels.isEmpty() && levels.back() > 0.05f;
}

QString LiveRecordingScreenModel::micGainText() const
{
    const QLocale locale;
    return locale.toString(qRound(m_micGain * 100)) + locale.percent();
}

void LiveRecordingScreenModel::setMicGain(double gain)
{
    const double snapped = snappedGain(gain);
    if (qFuzzyCompare(snapped, m_micGain))
        return;
    m_micGain = snapped;
    QSettings().setValue(gainKey, snapped);
    m_capture.setMicGain(snapped);
    Q_EMIT micGainChanged();
    Q_EMIT micGainTextChanged();
}

void LiveRecordingScreenModel::mark(const QString& kindRaw)
{
    const std::optional<MarkerKind> kind = fromRawValue<MarkerKind>(kindRaw);
    if (!kind) {
        qCWarning(lcRecording) << "Tipo de marcador desconocido desde la pantalla:" << kindRaw;
        return;
    }
    m_session.addMarker(*kind);
}

void LiveRecordingScreenModel::addNote(const QString& note, double offset)
{
    // The session trims the note, drops a blank one and keeps the offset at or above zero.
    m_session.addMarker(MarkerKind::note, note, offset);
}

} // namespace tessaro
