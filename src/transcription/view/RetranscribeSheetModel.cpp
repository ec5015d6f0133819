#include "transcription/view/RetranscribeSheetModel.h"

#include <QtConcurrent/QtConcurrentRun>

namespace tessaro {

using namespace Qt::StringLiterals;

RetranscribeSheetModel::RetranscribeSheetModel(QString initialSelection, LanguageCapabilities& capabilities,
                                               OnConfirm onConfirm, QObject* parent)
    : QObject(parent)
    , m_capabilities(capabilities)
    , m_onConfirm(std::move(onConfirm))
    , m_selection(std::move(initialSelection))
{
    rebuild();
    // Started from the event loop, so the presenter can watch it from the first answer on.
    QMetaObject::invokeMethod(this, &RetranscribeSheetModel::load, Qt::QueuedConnection);
}

QStringList RetranscribeSheetModel::offeredIdentifiers() const
{
    const QList<SpeechLocale> locales = m_supportedLocales ? *m_supportedLocales
                                                           : speechLocales(LanguageCatalog::allVariantIdentifiers());
    return LanguageCatalog::selectableIdentifiers(locales, m_selection);
}

void RetranscribeSheetModel::rebuild()
{
    m_options.setRows(LanguageOptionListModel::groupedLanguageRows(offeredIdentifiers(), m_tiers));
    // A picker loses its row when its rows are reset: tell it again even when the index is the same.
    Q_EMIT selectedIndexChanged();
}

void RetranscribeSheetModel::load()
{
    // The capabilities block while the engines answer: ask on the thread pool, answer here. A
    // continuation whose sheet is gone is dropped.
    LanguageCapabilities* capabilities = &m_capabilities;
    QtConcurrent::run([capabilities] { return capabilities->supportedTranscriptionLocales(); })
        .then(this, [this, capabilities](const LanguageCapabilities::TranscriptionLocales& lists) {
            const QList<SpeechLocale> merged = LanguageCapabilities::mergedLocales(lists.speech, lists.dictation);
            // No answer keeps the catalogue's variants on offer.
            if (!merged.isEmpty()) {
                m_supportedLocales = merged;
                rebuild();
            }
            const QStringList identifiers = offeredIdentifiers();
            QtConcurrent::run([capabilities, identifiers] { return capabilities->tiers(identifiers); })
                .then(this, [this](const QHash<QString, LanguageCatalog::Tier>& tiers) {
                    m_tiers = tiers;
                    rebuild();
                    Q_EMIT loaded();
                });
        });
}

void RetranscribeSheetModel::choose(const QString& value)
{
    if (value == m_selection || (value != u"auto"_s && m_options.indexOfValue(value) < 0))
        return;
    m_selection = value;
    Q_EMIT selectionChanged();
    rebuild();
}

void RetranscribeSheetModel::confirm()
{
    if (m_onConfirm)
        m_onConfirm(m_selection == u"auto"_s ? std::nullopt : std::optional<QString>(m_selection));
    Q_EMIT closeRequested();
}

void RetranscribeSheetModel::cancel()
{
    Q_EMIT closeRequested();
}

} // namespace tessaro
