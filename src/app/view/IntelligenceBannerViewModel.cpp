#include "app/view/IntelligenceBannerViewModel.h"

namespace tessaro {

IntelligenceBannerViewModel::IntelligenceBannerViewModel(IntelligenceStatusSource& source, QObject* parent)
    : QObject(parent)
    , m_source(source)
{
}

QString IntelligenceBannerViewModel::message() const
{
    switch (m_status.value) {
    case IntelligenceStatus::Case::ready:
        return {};
    case IntelligenceStatus::Case::notEnabled:
        if (!m_installable)
            return tr("The language model that writes minutes can't be installed in this version yet. Recording "
                      "and transcription still work.");
        return tr("Install it in Settings > On-device AI. The model may take a few minutes to download.");
    case IntelligenceStatus::Case::modelDownloading:
        return tr("You can continue — minutes will be available once the download finishes.");
    case IntelligenceStatus::Case::deviceNotEligible:
        return tr("Velmora needs a computer with a 64-bit ARM processor, or an x86-64 processor with AVX2, to "
                  "generate minutes. Recording and transcription still work.");
    case IntelligenceStatus::Case::unknown:
        // The reason is for developers; users learn what still works.
        return tr("Recording and transcription work; minutes will be generated once it is available.");
    }
    return {};
}

void IntelligenceBannerViewModel::refresh()
{
    const IntelligenceStatus status = m_source.current();
    const bool installable = m_source.canInstallModel();
    if (status == m_status && installable == m_installable)
        return;
    const bool wasVisible = visible();
    const QString oldMessage = message();
    const bool hadButton = showsSettingsButton();
    m_status = status;
    m_installable = installable;
    if (wasVisible != visible())
        Q_EMIT visibleChanged();
    if (oldMessage != message())
        Q_EMIT messageChanged();
    if (hadButton != showsSettingsButton())
        Q_EMIT showsSettingsButtonChanged();
}

void IntelligenceBannerViewModel::openSettings()
{
    m_source.openSystemSettings();
}

} // namespace tessaro
