#pragma once

#include "meetingviews/MeetingCardContent.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

/// A meeting card's snapshot as QML reads it: the texts and flags `MeetingCard` draws, worked out
/// once in C++ from a `MeetingCardContent`. List models hand it out in one role.
class MeetingCardData
{
    Q_GADGET
    QML_VALUE_TYPE(meetingCardData)
    /// The meeting's title, verbatim.
    Q_PROPERTY(QString title READ title CONSTANT)
    /// The mode's symbol: "video" for a call, "person.2" in person.
    Q_PROPERTY(QString modeSymbol READ modeSymbol CONSTANT)
    /// Date, start time, duration and recording computer, each when present.
    Q_PROPERTY(QStringList metaParts READ metaParts CONSTANT)
    /// `metaParts` joined with " · ".
    Q_PROPERTY(QString metaText READ metaText CONSTANT)
    /// Whether there is a status label.
    Q_PROPERTY(bool hasStatus READ hasStatus CONSTANT)
    /// The status label's text, symbol and colour token; empty without a label.
    Q_PROPERTY(QString statusText READ statusText CONSTANT)
    Q_PROPERTY(QString statusSymbol READ statusSymbol CONSTANT)
    Q_PROPERTY(QString statusToken READ statusToken CONSTANT)
    /// Whether a processing progress is shown (a ring and a percentage instead of the status symbol).
    Q_PROPERTY(bool hasProgress READ hasProgress CONSTANT)
    /// The progress shown, 0 to 1; 0 without progress.
    Q_PROPERTY(double displayedFraction READ displayedFraction CONSTANT)
    /// "40%", or empty without progress.
    Q_PROPERTY(QString percentText READ percentText CONSTANT)
    /// Marked moments of every kind.
    Q_PROPERTY(int markerCount READ markerCount CONSTANT)
    /// "3 moments".
    Q_PROPERTY(QString momentsText READ momentsText CONSTANT)
    /// The facts read out by assistive technologies.
    Q_PROPERTY(QString accessibilitySummary READ accessibilitySummary CONSTANT)

public:
    MeetingCardData() = default;
    explicit MeetingCardData(const MeetingCardContent& content, const QLocale& locale = QLocale());

    const MeetingCardContent& content() const { return m_content; }
    QString title() const { return m_content.title; }
    QString modeSymbol() const;
    QStringList metaParts() const { return m_metaParts; }
    QString metaText() const;
    bool hasStatus() const { return m_tag.has_value(); }
    QString statusText() const { return m_tag ? m_tag->text : QString(); }
    QString statusSymbol() const { return m_tag ? m_tag->systemImage : QString(); }
    QString statusToken() const { return m_tag ? m_tag->token : QString(); }
    bool hasProgress() const { return m_percentText.has_value(); }
    double displayedFraction() const { return m_content.displayedFraction().value_or(0.0); }
    QString percentText() const { return m_percentText.value_or(QString()); }
    int markerCount() const { return m_content.markerCount; }
    QString momentsText() const;
    QString accessibilitySummary() const { return m_accessibilitySummary; }

    bool operator==(const MeetingCardData& other) const { return m_content == other.m_content; }

private:
    MeetingCardContent m_content;
    std::optional<MeetingStatusTag> m_tag;
    std::optional<QString> m_percentText;
    QStringList m_metaParts;
    QString m_accessibilitySummary;
};

} // namespace tessaro
