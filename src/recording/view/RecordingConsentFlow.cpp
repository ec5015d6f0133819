#include "recording/view/RecordingConsentFlow.h"

namespace tessaro {

RecordingConsentFlow::RecordingConsentFlow(NoticeSharing& sharing, RecordingConsentModel::Clock now, QObject* parent)
    : QObject(parent)
    , m_sharing(sharing)
    , m_now(std::move(now))
{
}

void RecordingConsentFlow::begin(const RecordingConsentContext& context, StartAction start)
{
    if (!context.shouldAsk) {
        start(std::nullopt);
        return;
    }
    m_pendingStart = std::move(start);
    setSheet(new RecordingConsentModel(context, m_sharing, m_now, this));
}

void RecordingConsentFlow::confirm()
{
    if (!m_sheet)
        return;
    if (auto consent = m_sheet->consent())
        complete(consent);
}

void RecordingConsentFlow::skip()
{
    if (m_sheet && !m_sheet->isRequired())
        complete(std::nullopt);
}

void RecordingConsentFlow::cancel()
{
    if (!m_sheet)
        return;
    setSheet(nullptr);
    m_pendingStart = nullptr;
}

void RecordingConsentFlow::complete(const std::optional<MeetingConsent>& consent)
{
    // The sheet is closed before the start runs, so a start that begins another flow finds it idle.
    StartAction start = std::exchange(m_pendingStart, nullptr);
    setSheet(nullptr);
    if (start)
        start(consent);
}

void RecordingConsentFlow::setSheet(RecordingConsentModel* sheet)
{
    if (m_sheet == sheet)
        return;
    // The view may still hold the old model until it has processed the change.
    if (m_sheet)
        m_sheet->deleteLater();
    m_sheet = sheet;
    Q_EMIT sheetChanged();
}

} // namespace tessaro
