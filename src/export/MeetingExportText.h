#pragma once

#include "export/MeetingExportSnapshot.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace tessaro {

struct MeetingTranslation;

/// The label language of the meeting exports and the text rules the meeting PDF and Markdown
/// share. Labels are keyed by their English text; the exports ship them in English, Spanish,
/// French, German and Portuguese whatever the interface language is.
namespace MeetingExport {

/// The languages the export labels are shipped in: "en", "es", "fr", "de", "pt".
QStringList shippedLocalizations();

/// The localization of `among` to write labels for `language` in: the one with the identifier's
/// language code ("es" for "es-MX"), else "en"; none without an identifier or when it has no
/// language code.
std::optional<QString> matchingLocalization(const std::optional<QString>& language, const QStringList& among);

/// The English label `key` in the shipped localization that matches `language`; the key itself
/// when there is none or the table lacks it. Any thread.
QString localizedLabel(const QString& key, const std::optional<QString>& language);

/// The English label `key` in the application's interface language.
QString interfaceLabel(const char* key);

/// The locale dates are written in for a label language: the language's, else the user's.
QLocale labelLocale(const std::optional<QString>& language);

/// A date as the long style writes it, without the weekday: "March 4, 2026".
QString longDateText(const QDate& date, const QLocale& locale);
/// A date as the abbreviated style writes it: "Mar 4, 2026".
QString abbreviatedDateText(const QDate& date, const QLocale& locale);
/// A time without seconds: "9:00 AM".
QString shortTimeText(const QTime& time, const QLocale& locale);
/// A point in time, in local time, as long date and short time joined in the label language:
/// "March 4, 2026 at 9:00 AM", "4 de marzo de 2026, 9:00".
QString dateAndTimeText(const QDateTime& dateTime, const QLocale& locale, const std::optional<QString>& language);

/// One insight section of a meeting: its title (an English label key) and its items.
struct InsightSection {
    QString titleKey;
    QStringList items;
    bool operator==(const InsightSection&) const = default;
};

/// "Key ideas", "To apply" and "Resources mentioned" with their items, from the translation when
/// one is given, leaving out empty ones; none when the meeting has no insights record.
std::vector<InsightSection> insightSections(const MeetingExportSnapshot& meeting,
                                            const MeetingTranslation* translation);

/// A follow-up as one line: its (translated) text, owner and date joined with " · "; the date in
/// the abbreviated style, with the time for a next meeting.
QString followUpText(const MeetingExportSnapshot::FollowUp& followUp, const std::optional<QString>& translatedText,
                     const QLocale& locale);

/// The title of a marked moment: its explanation's title, else its note, else its kind's name,
/// each translated when the translation has it; the kind's name in `language` when given, else in
/// the interface language.
QString markerTitle(const MeetingExportSnapshot::Marker& marker, const MeetingTranslation* translation,
                    const std::optional<QString>& language);

/// What the translation says the marker's explanation said, else the stored text; none without one.
std::optional<QString> markerSaid(const MeetingExportSnapshot::Marker& marker, const MeetingTranslation* translation);
/// Why the marker matters, translated when the translation has it; none without a stored text.
std::optional<QString> markerWhy(const MeetingExportSnapshot::Marker& marker, const MeetingTranslation* translation);

/// The label of a segment's speaker in `language`: "You" or "Others" for an undiarized segment of
/// the user or the others (none for an unknown one), else the saved name, else "You" for the user's
/// own index and "Speaker N" for the others.
std::optional<QString> speakerLabel(const MeetingExportSnapshot::Segment& segment,
                                    const std::map<qint64, QString>& speakerNames, qint64 meSpeakerIndex,
                                    const std::optional<QString>& language);

/// The segment's text in the translation when it has one, else the stored text.
QString segmentText(const MeetingExportSnapshot::Segment& segment, const MeetingTranslation* translation);
/// The segment's stored translation when not empty.
std::optional<QString> storedTranslation(const MeetingExportSnapshot::Segment& segment);

/// A run of one speaker's transcript, at most a span of seconds long from its first segment.
struct TranscriptParagraph {
    std::optional<QString> speaker;
    double startTime = 0;
    QString text;
    bool showsSpeaker = false;
    std::optional<QString> translatedText;
    bool operator==(const TranscriptParagraph&) const = default;
};

using SegmentTextSource = std::function<QString(const MeetingExportSnapshot::Segment&)>;
using SecondTextSource = std::function<std::optional<QString>(const MeetingExportSnapshot::Segment&)>;

/// The segments (in time order) merged into paragraphs: consecutive segments of one speaker label
/// join while less than `span` seconds from the paragraph's start; blank segments are skipped; a
/// paragraph split only by the span does not show its speaker again.
std::vector<TranscriptParagraph> transcriptParagraphs(const std::vector<MeetingExportSnapshot::Segment>& segments,
                                                      const SegmentTextSource& mainText,
                                                      const SecondTextSource& secondText,
                                                      const std::map<qint64, QString>& speakerNames,
                                                      qint64 meSpeakerIndex, double span,
                                                      const std::optional<QString>& language);

} // namespace MeetingExport
} // namespace tessaro
