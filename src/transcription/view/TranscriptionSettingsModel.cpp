#include "transcription/view/TranscriptionSettingsModel.h"

#include <QCollator>
#include <QGuiApplication>
#include <QLocale>
#include <QSettings>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;
using Tier = LanguageCatalog::Tier;

namespace {

const QString automatic = u"auto"_s;

QString languageKey()
{
    return u"transcriptionLanguage"_s;
}

QString minutesKey()
{
    return u"minutesLanguageForTranscriptionOnly"_s;
}

/// The fifteen minutes codes titled by their language's name, first letter upper-cased, by name.
QList<LanguageOptionListModel::Row> minutesRows()
{
    QList<LanguageOptionListModel::Row> rows;
    for (const QString& code : LanguageCatalog::minutesCodes()) {
        const QLocale::Language language = QLocale::codeToLanguage(code);
        QString name = language == QLocale::AnyLanguage ? code : QLocale::languageToString(language);
        if (!name.isEmpty())
            name[0] = name[0].toUpper();
        rows.append({code, name, false});
    }
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(rows.begin(), rows.end(), [&collator](const auto& a, const auto& b) {
        const int order = collator.compare(a.title, b.title);
        return order != 0 ? order < 0 : a.value < b.value;
    });
    return rows;
}

} // namespace

TranscriptionSettingsModel::TranscriptionSettingsModel(QSettings& defaults, LanguageCapabilities& capabilities,
                                                       ModelListModel& speechModels, SpeechLocale deviceLocale,
                                                       QString interfaceLanguage, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_capabilities(capabilities)
    , m_speechModels(speechModels)
    , m_deviceLocale(std::move(deviceLocale))
    , m_interfaceLanguage(std::move(interfaceLanguage))
{
    m_minutesOptions.setRows(minutesRows());
    rebuild();
    // Installing or removing a model changes which languages the speech engine serves.
    connect(&m_speechModels, &ModelListModel::installedModelsChanged, this, [this] {
        m_capabilities.forgetTranscriptionLocales();
        reload();
    });
    // Languages installed elsewhere while the application was in the background show on return.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                reload();
        });
    }
    // Started from the event loop, so the presenter can watch it from the first answer on.
    QMetaObject::invokeMethod(this, &TranscriptionSettingsModel::reload, Qt::QueuedConnection);
}

QString TranscriptionSettingsModel::transcriptionLanguage() const
{
    return m_defaults.value(languageKey(), automatic).toString();
}

bool TranscriptionSettingsModel::isAutomatic() const
{
    return LanguageCatalog::resolvedLanguageSetting(transcriptionLanguage(), m_deviceLocale) == automatic;
}

QString TranscriptionSettingsModel::effectiveMinutesLanguage() const
{
    return LanguageCatalog::minutesLanguageForTranscriptionOnly(m_defaults, m_interfaceLanguage);
}

QString TranscriptionSettingsModel::shownVariant(const QString& code) const
{
    const QString stored = m_defaults.value(u"transcriptionVariant."_s + code).toString();
    if (!stored.isEmpty())
        return stored;
    return LanguageCatalog::transcriptionVariant(code, m_defaults, m_deviceLocale);
}

QList<SpeechLocale> TranscriptionSettingsModel::offeredLocales() const
{
    return m_supportedLocales ? *m_supportedLocales : speechLocales(LanguageCatalog::allVariantIdentifiers());
}

void TranscriptionSettingsModel::rebuild()
{
    const QString stored = transcriptionLanguage();
    const QList<SpeechLocale> locales = offeredLocales();
    m_languageOptions.setRows(
        LanguageOptionListModel::groupedLanguageRows(LanguageCatalog::selectableIdentifiers(locales, stored), m_tiers));
    m_spanishOptions.setRows(LanguageOptionListModel::identifierRows(
        LanguageCatalog::variantIdentifiers(u"es"_s, locales, shownVariant(u"es"_s))));
    m_englishOptions.setRows(LanguageOptionListModel::identifierRows(
        LanguageCatalog::variantIdentifiers(u"en"_s, locales, shownVariant(u"en"_s))));

    QString line;
    const auto tier = m_tiers.constFind(stored);
    if (!isAutomatic() && tier != m_tiers.cend()) {
        const QString name = SpeechLocale::fromIdentifier(stored).displayName();
        if (*tier == Tier::complete)
            //: %1 is a language such as "French (France)"
            line = tr("Transcription and AI minutes in %1.").arg(name);
        else if (*tier == Tier::transcriptionOnly)
            //: %1 is a language such as "Hindi (India)"
            line = tr("Transcription only in %1: AI minutes aren't available in this language on this device.").arg(name);
    }
    if (line != m_tierLine) {
        m_tierLine = line;
        Q_EMIT tierLineChanged();
    }
    Q_EMIT languageIndexChanged();
    Q_EMIT variantsChanged();
    Q_EMIT minutesLanguageChanged();
}

void TranscriptionSettingsModel::storeLanguage(const QString& value)
{
    if (value == transcriptionLanguage())
        return;
    m_defaults.setValue(languageKey(), value);
    Q_EMIT transcriptionLanguageChanged();
}

void TranscriptionSettingsModel::chooseLanguage(const QString& value)
{
    const QString old = transcriptionLanguage();
    if (value == old || (value != automatic && m_languageOptions.indexOfValue(value) < 0))
        return;
    const QString before = LanguageCatalog::resolvedLanguageSetting(old, m_deviceLocale);
    storeLanguage(value);
    if (LanguageCatalog::resolvedLanguageSetting(value, m_deviceLocale) == automatic && before != automatic)
        LanguageCatalog::saveTranscriptionVariant(before, m_defaults);
    rebuild();
}

void TranscriptionSettingsModel::chooseVariant(const QString& identifier)
{
    LanguageCatalog::saveTranscriptionVariant(identifier, m_defaults);
    rebuild();
}

void TranscriptionSettingsModel::chooseMinutesLanguage(const QString& code)
{
    if (!LanguageCatalog::minutesCodes().contains(code))
        return;
    m_defaults.setValue(minutesKey(), code);
    Q_EMIT minutesLanguageChanged();
}

void TranscriptionSettingsModel::reload()
{
    // A stored language the catalogue does not offer becomes "auto"; a bare one its identifier.
    const QString stored = transcriptionLanguage();
    const QString resolved = LanguageCatalog::resolvedLanguageSetting(stored, m_deviceLocale);
    if (resolved != stored) {
        storeLanguage(resolved);
        rebuild();
    }

    // The capabilities block while the engines answer: ask on the thread pool, answer here. An
    // answer to an older load, or for a card that is gone, is dropped.
    const int generation = ++m_generation;
    LanguageCapabilities* capabilities = &m_capabilities;
    QtConcurrent::run([capabilities] { return capabilities->supportedTranscriptionLocales(); })
        .then(this, [this, capabilities, generation](const LanguageCapabilities::TranscriptionLocales& lists) {
            if (generation != m_generation)
                return;
            const QList<SpeechLocale> merged = LanguageCapabilities::mergedLocales(lists.speech, lists.dictation);
            if (!merged.isEmpty())
                m_supportedLocales = merged;
            const QStringList identifiers = LanguageCatalog::selectableIdentifiers(offeredLocales(), transcriptionLanguage());
            QtConcurrent::run([capabilities, identifiers] { return capabilities->tiers(identifiers); })
                .then(this, [this, generation](const QHash<QString, Tier>& tiers) {
                    if (generation != m_generation)
                        return;
                    m_tiers = tiers;
                    rebuild();
                    Q_EMIT loaded();
                });
        });
}

} // namespace tessaro
