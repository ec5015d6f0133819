#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaro {

class MeetingDeliverableTabs;

/// The notice at the top of the transcript when telling the speakers apart failed: the stored
/// reason, Retry (identify the speakers again, not the meeting's processing) and a copy of the
/// error detail for support.
class SpeakersFailureNoticeModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the meeting detail screen")

    /// True while the meeting has a failure reason and no identification runs.
    Q_PROPERTY(bool isVisible READ isVisible NOTIFY changed)
    /// The meeting's `speakersFailureReason`.
    Q_PROPERTY(QString reason READ reason NOTIFY changed)
    /// True when identification can run again now (a transcript, one local captured track, and
    /// no other task for the meeting).
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY changed)
    /// True once the error detail was copied, until a new detail is stored.
    Q_PROPERTY(bool copied READ copied NOTIFY changed)

public:
    explicit SpeakersFailureNoticeModel(MeetingDeliverableTabs& tabs);

    bool isVisible() const { return m_isVisible; }
    QString reason() const { return m_reason; }
    bool canRetry() const { return m_canRetry; }
    bool copied() const { return m_copied; }

    /// Runs speaker identification again; the notice hides while it runs.
    Q_INVOKABLE void retry();
    /// Puts the error report on the clipboard.
    Q_INVOKABLE void copyErrorDetail();

    void refresh();

Q_SIGNALS:
    void changed();
    /// Said by the screen reader: "Error detail copied".
    void announcement(const QString& text);

private:
    MeetingDeliverableTabs& m_tabs;
    bool m_isVisible = false;
    QString m_reason;
    bool m_canRetry = false;
    bool m_copied = false;
    std::optional<std::optional<QString>> m_seenDetail;
};

} // namespace tessaro
