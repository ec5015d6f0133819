#pragma once

#include "recording/RecordingConsent.h"
#include "recording/view/RecordingConsentModel.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace tessaro {

class NoticeSharing;

/// Connects the consent sheet to the start of a recording: parks the start while the sheet
/// asks, and runs it with the consent given, without one when skipped, or never when cancelled.
class RecordingConsentFlow final : public QObject {
    Q_OBJECT
    /// The sheet's model while the sheet is shown; null otherwise.
    Q_PROPERTY(tessaro::RecordingConsentModel* sheet READ sheet NOTIFY sheetChanged)

public:
    using StartAction = std::function<void(std::optional<MeetingConsent>)>;

    explicit RecordingConsentFlow(NoticeSharing& sharing,
                                  RecordingConsentModel::Clock now = &QDateTime::currentDateTimeUtc,
                                  QObject* parent = nullptr);

    RecordingConsentModel* sheet() const { return m_sheet; }

    /// Shows the sheet and parks `start` when the context asks (replacing any parked start
    /// without running it); otherwise runs `start` at once without consent.
    void begin(const RecordingConsentContext& context, StartAction start);
    /// Starts with the sheet's consent; nothing happens before a method is chosen.
    Q_INVOKABLE void confirm();
    /// Starts without consent; nothing happens when consent is required.
    Q_INVOKABLE void skip();
    /// Closes the sheet and drops the parked start.
    Q_INVOKABLE void cancel();
    /// Closes the sheet, then runs the parked start (if any) with `consent`.
    void complete(const std::optional<MeetingConsent>& consent);

Q_SIGNALS:
    void sheetChanged();

private:
    void setSheet(RecordingConsentModel* sheet);

    NoticeSharing& m_sharing;
    const RecordingConsentModel::Clock m_now;
    QPointer<RecordingConsentModel> m_sheet;
    StartAction m_pendingStart;
};

} // namespace tessaro
