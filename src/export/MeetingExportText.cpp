#include "export/MeetingExportText.h"

#include "export/internal/TextLines.h"
#include "store/MeetingTranslation.h"

#include <QCoreApplication>
#include <QMutex>
#include <QRegularExpression>
#include <QTranslator>

#include <memory>

namespace tessaro::MeetingExport {

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kContext = "MeetingExport";

/// The language code of an identifier: its first subtag in lower case, when it is two or three
/// letters ("es" of "es-MX", "pt" of "pt_BR").
std::optional<QString> languageCode(const QString& identifier)
{
    static const QRegularExpression code(u"^([A-Za-z]{2,3})(?:[-_]|$)"_s);
    const auto match = code.match(identifier.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toLower();
}

/// The compiled labels of one shipped localization, loaded once per process; none for English
/// (the keys are the English labels) or when the table cannot be loaded.
const QTranslator* labelTable(const QString& localization)
{
    static QMutex mutex;
    // Kept for the whole process: tables are read from any thread and never change once loaded.
    static std::map<QString, QTranslator*> tables;
    const QMutexLocker lock(&mutex);
    if (const auto found = tables.find(localization); found != tables.end())
        return found->second;
    auto table = std::make_unique<QTranslator>();
    QTranslator* loaded = nullptr;
    if (localization != u"en"_s
        && table->load(u":/tessaro/export/translations/export_"_s % localization % u".qm"_s))
        loaded = table.release();
    tables.emplace(localization, loaded);
    return loaded;
}

const MeetingTranslation::Marker* translatedMarker(const MeetingExportSnapshot::Marker& marker,
                                                   const MeetingTranslation* translation)
{
    if (!translation)
        return nullptr;
    const auto found = translation->markers.find(marker.id);
    return found == translation->markers.end() ? nullptr : &found->second;
}

/// The English name of a marker kind, the key of its label.
const char* kindKey(MarkerKind kind)
{
    switch (kind) {
    case MarkerKind::important: return QT_TRANSLATE_NOOP("MeetingExport", "Important");
    case MarkerKind::task: return QT_TRANSLATE_NOOP("MeetingExport", "Task");
    case MarkerKind::decision: return QT_TRANSLATE_NOOP("MeetingExport", "Decision");
    case MarkerKind::question: return QT_TRANSLATE_NOOP("MeetingExport", "Question");
    case MarkerKind::followUp: return QT_TRANSLATE_NOOP("MeetingExport", "Follow-up");
    case MarkerKind::note: return QT_TRANSLATE_NOOP("MeetingExport", "Note");
    }
    return "Note";
}

} // namespace

QStringList shippedLocalizations()
{
    return {u"en"_s, u"es"_s, u"fr"_s, u"de"_s, u"pt"_s};
}

std::optional<QString> matchingLocalization(const std::optional<QString>& language, const QStringList& among)
{
    if (!language)
        return std::nullopt;
    const auto code = languageCode(*language);
    if (!code)
        return std::nullopt;
    for (const QString& localization : among) {
        if (languageCode(localization) == code)
            return localization;
    }
    return u"en"_s;
}

QString localizedLabel(const QString& key, const std::optional<QString>& language)
{
    const auto localization = matchingLocalization(language, shippedLocalizations());
    if (!localization)
        return key;
    const QTranslator* table = labelTable(*localization);
    if (!table)
        return key;
    const QString text = table->translate(kContext, key.toUtf8().constData());
    return text.isEmpty() ? key : text;
}

QString interfaceLabel(const char* key)
{
    return QCoreApplication::translate(kContext, key);
}

QLocale labelLocale(const std::optional<QString>& language)
{
    if (language && !language->isEmpty())
        return QLocale(*language);
    return QLocale();
}

QString longDateText(const QDate& date, const QLocale& locale)
{
    static const QRegularExpression weekday(uR"(d{4}[\s,.]*)"_s);
    QString pattern = locale.dateFormat(QLocale::LongFormat);
    pattern.remove(weekday);
    return locale.toString(date, pattern.trimmed());
}

QString abbreviatedDateText(const QDate& date, const QLocale& locale)
{
    static const QRegularExpression weekday(uR"(d{4}[\s,.]*)"_s);
    QString pattern = locale.dateFormat(QLocale::LongFormat);
    pattern.remove(weekday);
    pattern.replace(u"MMMM"_s, u"MMM"_s);
    return locale.toString(date, pattern.trimmed());
}

QString shortTimeText(const QTime& time, const QLocale& locale)
{
    static const QRegularExpression seconds(uR"([:.]ss?)"_s);
    QString pattern = locale.timeFormat(QLocale::ShortFormat);
    pattern.remove(seconds);
    return locale.toString(time, pattern);
}

QString dateAndTimeText(const QDateTime& dateTime, const QLocale& locale, const std::optional<QString>& language)
{
    const QDateTime local = dateTime.toLocalTime();
    //: A meeting's start: %1 the date, %2 the time, e.g. "March 4, 2026 at 9:00 AM"
    const char* key = QT_TRANSLATE_NOOP("MeetingExport", "%1 at %2");
    const QString format = language ? localizedLabel(QString::fromLatin1(key), language) : interfaceLabel(key);
    return format.arg(longDateText(local.date(), locale), shortTimeText(local.time(), locale));
}

std::vector<InsightSection> insightSections(const MeetingExportSnapshot& meeting, const MeetingTranslation* translation)
{
    if (!meeting.insights)
        return {};
    const auto& insights = *meeting.insights;
    const std::vector<InsightSection> candidates{
        {QString::fromLatin1(QT_TRANSLATE_NOOP("MeetingExport", "Key ideas")),
         translation ? translation->keyIdeas : insights.keyIdeas},
        {QString::fromLatin1(QT_TRANSLATE_NOOP("MeetingExport", "To apply")),
         translation ? translation->toApply : insights.toApply},
        {QString::fromLatin1(QT_TRANSLATE_NOOP("MeetingExport", "Resources mentioned")),
         translation ? translation->resources : insights.resources},
    };
    std::vector<InsightSection> sections;
    for (const InsightSection& section : candidates) {
        if (!section.items.isEmpty())
            sections.push_back(section);
    }
    return sections;
}

QString followUpText(const MeetingExportSnapshot::FollowUp& followUp, const std::optional<QString>& translatedText,
                     const QLocale& locale)
{
    QStringList parts{translatedText.value_or(followUp.text)};
    if (followUp.owner)
        parts << *followUp.owner;
    if (followUp.date) {
        const QDateTime local = followUp.date->toLocalTime();
        QString date = abbreviatedDateText(local.date(), locale);
        if (followUp.kind == FollowUpKind::nextMeeting)
            date += u", "_s % shortTimeText(local.time(), locale);
        parts << date;
    }
    return parts.join(u" \u00B7 "_s);
}

QString markerTitle(const MeetingExportSnapshot::Marker& marker, const MeetingTranslation* translation,
                    const std::optional<QString>& language)
{
    const MeetingTranslation::Marker* translated = translatedMarker(marker, translation);
    if (hasText(marker.explanationTitle))
        return translated && translated->title ? *translated->title : *marker.explanationTitle;
    if (hasText(marker.note))
        return translated && translated->note ? *translated->note : *marker.note;
    if (!language)
        return title(marker.kind);
    return localizedLabel(QString::fromLatin1(kindKey(marker.kind)), language);
}

std::optional<QString> markerSaid(const MeetingExportSnapshot::Marker& marker, const MeetingTranslation* translation)
{
    if (!marker.explanationSaid)
        return std::nullopt;
    if (const auto* translated = translatedMarker(marker, translation); translated && translated->said)
        return translated->said;
    return marker.explanationSaid;
}

std::optional<QString> markerWhy(const MeetingExportSnapshot::Marker& marker, const MeetingTranslation* translation)
{
    if (!marker.explanationWhy)
        return std::nullopt;
    if (const auto* translated = translatedMarker(marker, translation); translated && translated->why)
        return translated->why;
    return marker.explanationWhy;
}

std::optional<QString> speakerLabel(const MeetingExportSnapshot::Segment& segment,
                                    const std::map<qint64, QString>& speakerNames, qint64 meSpeakerIndex,
                                    const std::optional<QString>& language)
{
    if (segment.speakerIndex < 1) {
        switch (segment.speaker) {
        case Speaker::me:
            return localizedLabel(QString::fromLatin1(QT_TRANSLATE_NOOP("MeetingExport", "You")), language);
        case Speaker::remote:
            return localizedLabel(QString::fromLatin1(QT_TRANSLATE_NOOP("MeetingExport", "Others")), language);
        case Speaker::unknown: return std::nullopt;
        }
        return std::nullopt;
    }
    if (const auto found = speakerNames.find(segment.speakerIndex); found != speakerNames.end())
        return found->second;
    if (segment.speakerIndex == meSpeakerIndex)
        return localizedLabel(u"You"_s, language);
    //: %1 is the number of a diarized speaker, counted from 1
    return localizedLabel(QString::fromLatin1(QT_TRANSLATE_NOOP("MeetingExport", "Speaker %1")), language)
        .arg(segment.speakerIndex);
}

QString segmentText(const MeetingExportSnapshot::Segment& segment, const MeetingTranslation* translation)
{
    if (translation) {
        if (auto text = translation->segmentText(segment.id))
            return *text;
    }
    return segment.text;
}

std::optional<QString> storedTranslation(const MeetingExportSnapshot::Segment& segment)
{
    if (segment.translatedText.isEmpty())
        return std::nullopt;
    return segment.translatedText;
}

std::vector<TranscriptParagraph> transcriptParagraphs(const std::vector<MeetingExportSnapshot::Segment>& segments,
                                                      const SegmentTextSource& mainText,
                                                      const SecondTextSource& secondText,
                                                      const std::map<qint64, QString>& speakerNames,
                                                      qint64 meSpeakerIndex, double span,
                                                      const std::optional<QString>& language)
{
    struct Current {
        std::optional<QString> label;
        double startTime = 0;
        QStringList texts;
        bool showsSpeaker = false;
    };
    std::vector<TranscriptParagraph> paragraphs;
    std::optional<Current> current;
    QStringList pending;
    const auto close = [&] {
        if (current && !current->texts.isEmpty()) {
            std::optional<QString> translated;
            if (!pending.isEmpty())
                translated = pending.join(u' ');
            paragraphs.push_back({current->label, current->startTime, current->texts.join(u' '),
                                  current->showsSpeaker, translated});
        }
        pending.clear();
    };
    for (const auto& segment : segments) {
        const QString text = mainText(segment).trimmed();
        if (text.isEmpty())
            continue;
        const auto label = speakerLabel(segment, speakerNames, meSpeakerIndex, language);
        std::optional<QString> second;
        if (secondText) {
            if (const auto found = secondText(segment))
                second = found->trimmed();
        }
        if (current && current->label == label && segment.startTime - current->startTime < span) {
            current->texts << text;
        } else {
            const bool sameLabel = current && current->label == label;
            close();
            current = Current{label, segment.startTime, {text}, label.has_value() && !sameLabel};
        }
        if (second && !second->isEmpty())
            pending << *second;
    }
    close();
    return paragraphs;
}

} // namespace tessaro::MeetingExport
