#include "app/view/CompatibilityViewModel.h"

#include "app/IntelligenceStatus.h"
#include "app/internal/AppLogging.h"

namespace tessaro {

using namespace Qt::StringLiterals;
using CompatibilityCheck::Reason;
using CompatibilityCheck::Screen;

CompatibilityViewModel::CompatibilityViewModel(Evaluation evaluate, IntelligenceStatusSource& intelligence,
                                               UrlOpener openUrl, QObject* parent)
    : QObject(parent)
    , m_evaluate(std::move(evaluate))
    , m_intelligence(intelligence)
    , m_openUrl(std::move(openUrl))
{
    Q_ASSERT(m_evaluate);
    show(m_evaluate());
}

QString CompatibilityViewModel::notice() const
{
    return exclusivityNotice();
}

void CompatibilityViewModel::retry()
{
    show(m_evaluate());
}

void CompatibilityViewModel::openSettings()
{
    m_intelligence.openSystemSettings();
}

void CompatibilityViewModel::openSupport()
{
    if (!m_openUrl(supportPageUrl()))
        qCWarning(lcApp) << "No se pudo abrir la página de soporte";
}

void CompatibilityViewModel::show(const Screen& screen)
{
    m_screen = screen;
    switch (screen.value) {
    case Screen::Case::resolvable:
        setSymbol(u"sparkles"_s);
        setTitle(tr("Turn on On-device AI"));
        setExplanation(screen.reason == Reason::modelDownloading
                           ? tr("On-device AI is still downloading its model. Keep your computer connected and try "
                                "again in a few minutes.")
                           : tr("Velmora Teams needs On-device AI. Turn it on in Settings → On-device AI, then try "
                                "again."));
        break;
    case Screen::Case::unsupported:
        setSymbol(u"xmark.octagon"_s);
        setTitle(tr("This computer isn't compatible"));
        setExplanation(screen.reason == Reason::intelMac
                           ? tr("Velmora Teams requires a 64-bit processor with AVX2 or a 64-bit ARM processor. "
                                "This computer's processor can't run it.")
                           : tr("This computer can't run On-device AI, which Velmora Teams needs to transcribe and "
                                "summarize on your computer."));
        break;
    case Screen::Case::compatible:
        setSymbol(u"sparkles"_s);
        setTitle(tr("Your computer is ready"));
        setExplanation(QString());
        break;
    }
    setShowsSettingsActions(screen.value == Screen::Case::resolvable);
    setShowsSupportAction(screen.value != Screen::Case::resolvable);
    setCompatible(screen.value == Screen::Case::compatible);
}

void CompatibilityViewModel::setCompatible(bool value)
{
    if (m_compatible == value)
        return;
    m_compatible = value;
    Q_EMIT compatibleChanged();
}

void CompatibilityViewModel::setSymbol(const QString& value)
{
    if (m_symbol == value)
        return;
    m_symbol = value;
    Q_EMIT symbolChanged();
}

void CompatibilityViewModel::setTitle(const QString& value)
{
    if (m_title == value)
        return;
    m_title = value;
    Q_EMIT titleChanged();
}

void CompatibilityViewModel::setExplanation(const QString& value)
{
    if (m_explanation == value)
        return;
    m_explanation = value;
    Q_EMIT explanationChanged();
}

void CompatibilityViewModel::setShowsSettingsActions(bool value)
{
    if (m_showsSettingsActions == value)
        return;
    m_showsSettingsActions = value;
    Q_EMIT showsSettingsActionsChanged();
}

void CompatibilityViewModel::setShowsSupportAction(bool value)
{
    if (m_showsSupportAction == value)
        return;
    m_showsSupportAction = value;
    Q_EMIT showsSupportActionChanged();
}

} // namespace tessaro
