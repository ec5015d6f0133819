#include "speakers/view/VoiceEnrollmentModel.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>

namespace tessaro {

using namespace Qt::StringLiterals;

VoiceEnrollmentModel::VoiceEnrollmentModel(VoiceProfileStoring& store, VoiceSampleRecording& recorder,
                                           MicrophoneAccess& access, Embed embed, QString temporaryRoot,
                                           std::chrono::milliseconds tick, Wait wait, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_recorder(recorder)
    , m_access(access)
    , m_embed(std::move(embed))
    , m_temporaryRoot(std::move(temporaryRoot))
    , m_tick(tick)
    , m_wait(std::move(wait))
{
}

VoiceEnrollmentModel::~VoiceEnrollmentModel()
{
    // After this no level callback runs; the ones already queued die with the model.
    m_recorder.stop();
}

QString VoiceEnrollmentModel::passage()
{
    return tr("“I'm recording my voice so Velmora can recognize me in my meetings. When a meeting is processed, "
              "the parts where I speak will be labeled as mine. My voice stays on this computer.”");
}

qreal VoiceEnrollmentModel::readFraction() const
{
    switch (m_phase) {
    case Phase::Processing:
    case Phase::Saved:
        return 1;
    case Phase::Recording:
        return qreal(m_elapsed) / recordedTicks;
    default:
        return 0;
    }
}

qsizetype VoiceEnrollmentModel::readLength() const
{
    const qreal fraction = readFraction();
    if (fraction <= 0)
        return 0;
    const QString text = passage();
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    std::vector<qsizetype> boundaries;
    for (qsizetype at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary())
        boundaries.push_back(at);
    const auto count = qsizetype(boundaries.size());
    const qsizetype read = std::min(count, qsizetype(fraction * qreal(count)));
    return read == 0 ? 0 : boundaries[std::size_t(read - 1)];
}

QString VoiceEnrollmentModel::readPassageHtml() const
{
    return passage().left(readLength()).toHtmlEscaped();
}

QString VoiceEnrollmentModel::unreadPassageHtml() const
{
    return passage().mid(readLength()).toHtmlEscaped();
}

void VoiceEnrollmentModel::setPhase(Phase phase, int countdown, const QString& failure)
{
    if (phase == m_phase && countdown == m_countdown && failure == m_failure)
        return;
    const qreal fraction = readFraction();
    m_phase = phase;
    m_countdown = countdown;
    m_failure = failure;
    Q_EMIT phaseChanged();
    if (readFraction() != fraction)
        Q_EMIT readFractionChanged();
}

void VoiceEnrollmentModel::setElapsed(int elapsed)
{
    if (elapsed == m_elapsed)
        return;
    m_elapsed = elapsed;
    Q_EMIT elapsedSecondsChanged();
    if (m_phase == Phase::Recording)
        Q_EMIT readFractionChanged();
}

void VoiceEnrollmentModel::appendLevel(float level)
{
    if (m_phase != Phase::Recording)
        return;
    m_levels.append(level);
    while (m_levels.size() > maximumLevels)
        m_levels.removeFirst();
    Q_EMIT levelsChanged();
}

void VoiceEnrollmentModel::record()
{
    if (!canRecord())
        return;
    const bool denied = m_access.isDenied();
    if (denied != m_microphoneDenied) {
        m_microphoneDenied = denied;
        Q_EMIT microphoneDeniedChanged();
    }
    if (!denied)
        start();
}

void VoiceEnrollmentModel::openMicrophoneSettings()
{
    m_access.openSettings();
}

void VoiceEnrollmentModel::start()
{
    if (!canRecord() && m_phase != Phase::Saved)
        return;
    if (!m_levels.isEmpty()) {
        m_levels.clear();
        Q_EMIT levelsChanged();
    }
    setElapsed(0);
    setPhase(Phase::Countdown, 3);
    run(QPointer(this), ++m_runID);
}

void VoiceEnrollmentModel::cancel()
{
    ++m_runID;
    m_recorder.stop();
    if (m_phase == Phase::Countdown || m_phase == Phase::Recording || m_phase == Phase::Processing)
        setPhase(Phase::Idle);
}

QCoro::Task<> VoiceEnrollmentModel::run(QPointer<VoiceEnrollmentModel> self, quint64 runID)
{
    // What the run needs after an await is copied first: the model may be gone by then.
    const Wait wait = self->m_wait;
    const Embed embed = self->m_embed;
    const auto tick = self->m_tick;
    const auto current = [&] { return self && self->isCurrent(runID); };

    for (int shown = 3; shown >= 2; --shown) {
        co_await wait(tick);
        if (!current())
            co_return;
        self->setPhase(Phase::Countdown, shown - 1);
    }
    co_await wait(tick);
    if (!current())
        co_return;

    // Private to the user (0700) and removed with everything in it when the run ends.
    QTemporaryDir folder(QDir(self->m_temporaryRoot).filePath(u"VoiceEnrollment-XXXXXX"_s));
    if (!folder.isValid()) {
        self->setPhase(Phase::Failed, 0, folder.errorString());
        co_return;
    }
    VoiceEnrollmentModel* model = self.data();
    const auto file = self->m_recorder.start(folder.path(), [model](float level) {
        QMetaObject::invokeMethod(model, [model, level] { model->appendLevel(level); }, Qt::QueuedConnection);
    });
    if (!file) {
        self->setPhase(Phase::Failed, 0, file.error());
        co_return;
    }
    self->setPhase(Phase::Recording);
    while (self->m_elapsed < recordedTicks) {
        co_await wait(tick);
        if (!current())
            co_return; // cancelling stopped the microphone already
        self->setElapsed(self->m_elapsed + 1);
    }
    self->m_recorder.stop();
    self->setPhase(Phase::Processing);

    const auto embedding = co_await embed(*file);
    if (!current())
        co_return; // a voice computed after cancelling is never saved
    if (!embedding) {
        self->setPhase(Phase::Failed, 0, embedding.error());
        co_return;
    }
    const auto saved = self->m_store.saveMeProfile(embedding->vector, embedding->kind, false);
    if (!saved) {
        self->setPhase(Phase::Failed, 0, saved.error().description());
        co_return;
    }
    self->setPhase(Phase::Saved);
    Q_EMIT self->saved();
}

} // namespace tessaro
