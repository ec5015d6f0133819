#include "meetings/view/MeetingTranslationBar.h"

#include "meetings/MeetingTranslationState.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace tessaro {

MeetingTranslationBar::MeetingTranslationBar(MeetingTranslationState* translation, QObject* parent)
    : QObject(parent)
    , m_translation(translation)
{
    if (m_translation)
        connect(m_translation, &MeetingTranslationState::changed, this, &MeetingTranslationBar::changed);
}

QString MeetingTranslationBar::mode() const
{
    if (!m_translation)
        return u"absent"_s;
    if (m_translation->isTranslating())
        return u"progress"_s;
    return m_translation->hasTranslation() ? u"toggle"_s : u"absent"_s;
}

double MeetingTranslationBar::progress() const
{
    return m_translation ? qBound(0.0, m_translation->progress(), 1.0) : 0.0;
}

QString MeetingTranslationBar::translatedTitle() const
{
    const QString code = m_translation ? m_translation->targetLanguage() : QString();
    const QLocale target(code);
    const QString name = target.language() == QLocale::C ? code : QLocale::languageToString(target.language());
    //: The switch option that shows the translated texts; %1 is the language's name
    return tr("Translated (%1)").arg(name);
}

bool MeetingTranslationBar::showsTranslation() const
{
    return m_translation && m_translation->showsTranslation();
}

void MeetingTranslationBar::setShowsTranslation(bool shows)
{
    if (m_translation && m_translation->showsTranslation() != shows)
        m_translation->setShowsTranslation(shows);
}

bool MeetingTranslationBar::canTranslate() const
{
    return m_translation != nullptr;
}

bool MeetingTranslationBar::translateEnabled() const
{
    return m_translation && !m_translation->isTranslating();
}

std::optional<MeetingTranslation> MeetingTranslationBar::displayedTranslation() const
{
    return m_translation ? m_translation->displayed() : std::nullopt;
}

void MeetingTranslationBar::cancelTranslation()
{
    if (m_translation)
        m_translation->cancel();
}

void MeetingTranslationBar::reset()
{
    if (m_translation)
        m_translation->reset();
}

} // namespace tessaro
