#include "meetings/view/MinutesLanguageNotice.h"

#include "store/Meeting.h"
#include "store/PersistenceStore.h"
#include "transcription/SpeechLocale.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace tessaro {

namespace {

std::optional<QString> languageCode(const std::optional<QString>& identifier)
{
    if (!identifier)
        return std::nullopt;
    return SpeechLocale::fromIdentifier(*identifier).languageCode();
}

/// The language's name written in the locale's language; the code when none is known.
QString languageName(const QString& code, const QLocale& locale)
{
    const icu::Locale language(code.toUtf8().constData());
    const icu::Locale display(locale.name().toUtf8().constData());
    icu::UnicodeString name;
    language.getDisplayLanguage(display, name);
    if (name.isEmpty() || name == icu::UnicodeString::fromUTF8(code.toStdString()))
        return code;
    return QString(reinterpret_cast<const QChar*>(name.getBuffer()), name.length());
}

} // namespace

std::optional<std::pair<QString, QString>> minutesLanguageMismatch(const Meeting& meeting, const QLocale& locale)
{
    if (!meeting.hasSummary())
        return std::nullopt;
    const auto transcript = languageCode(meeting.language);
    const auto minutes = languageCode(meeting.minutesLanguage);
    if (!transcript || !minutes || *transcript == *minutes)
        return std::nullopt;
    return std::pair{languageName(*transcript, locale), languageName(*minutes, locale)};
}

QString minutesLanguageNotice(const QString& transcriptLanguage, const QString& minutesLanguage)
{
    //: %1 is the transcript's language, %2 the language the minutes were written in.
    return QObject::tr("Transcript in %1. The minutes are in %2 because the on-device model can't write in %1 yet.")
        .arg(transcriptLanguage, minutesLanguage);
}

MinutesLanguageNoticeModel::MinutesLanguageNoticeModel(std::shared_ptr<Meeting> meeting, PersistenceStore& store,
                                                       QLocale locale, QObject* parent)
    : QObject(parent)
    , m_meeting(std::move(meeting))
    , m_locale(std::move(locale))
{
    connect(&store.context(), &ModelContext::meetingChanged, this, [this](const QUuid& id) {
        if (id == m_meeting->id)
            reload();
    });
    reload();
}

void MinutesLanguageNoticeModel::reload()
{
    const auto mismatch = minutesLanguageMismatch(*m_meeting, m_locale);
    const QString text = mismatch ? minutesLanguageNotice(mismatch->first, mismatch->second) : QString();
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT changed();
}

void MinutesLanguageNoticeModel::setTranslating(bool translating)
{
    if (m_translating == translating)
        return;
    m_translating = translating;
    Q_EMIT translatingChanged();
}

void MinutesLanguageNoticeModel::translate()
{
    Q_EMIT translateRequested();
}

} // namespace tessaro
