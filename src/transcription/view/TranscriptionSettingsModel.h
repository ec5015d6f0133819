#pragma once

#include "platform/view/ModelListModel.h"
#include "transcription/LanguageCapabilities.h"
#include "transcription/view/LanguageOptionListModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QSettings;

namespace tessaro {

/// The "Transcription" card of the settings: the transcription language (or automatic detection),
/// the Spanish and English variants automatic detection uses, the minutes language for languages
/// without AI minutes, and the speech models. It asks the catalogue and the capabilities every
/// question about languages and writes the settings the processing reads.
class TranscriptionSettingsModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("TranscriptionSettingsModel is built by C++ with its services")

    /// The stored "transcriptionLanguage": "auto" or an identifier.
    Q_PROPERTY(QString transcriptionLanguage READ transcriptionLanguage NOTIFY transcriptionLanguageChanged)
    /// The preferred-language picker's rows (grouped by tier once the capabilities are known).
    Q_PROPERTY(LanguageOptionListModel* languageOptions READ languageOptions CONSTANT)
    /// The picker's row of `transcriptionLanguage`.
    Q_PROPERTY(int languageIndex READ languageIndex NOTIFY languageIndexChanged)
    /// True when the setting resolves to automatic detection: the variant pickers show.
    Q_PROPERTY(bool isAutomatic READ isAutomatic NOTIFY transcriptionLanguageChanged)
    /// For a fixed language with a known tier, what this computer does in it; "" otherwise.
    Q_PROPERTY(QString tierLine READ tierLine NOTIFY tierLineChanged)
    /// The Spanish variant's picker rows and its row of the shown variant.
    Q_PROPERTY(LanguageOptionListModel* spanishOptions READ spanishOptions CONSTANT)
    Q_PROPERTY(int spanishIndex READ spanishIndex NOTIFY variantsChanged)
    /// The English variant's picker rows and its row of the shown variant.
    Q_PROPERTY(LanguageOptionListModel* englishOptions READ englishOptions CONSTANT)
    Q_PROPERTY(int englishIndex READ englishIndex NOTIFY variantsChanged)
    /// The fifteen minutes languages and the row of the effective one.
    Q_PROPERTY(LanguageOptionListModel* minutesOptions READ minutesOptions CONSTANT)
    Q_PROPERTY(int minutesIndex READ minutesIndex NOTIFY minutesLanguageChanged)
    /// The speech models to install, remove and choose.
    Q_PROPERTY(ModelListModel* speechModels READ speechModels CONSTANT)

public:
    /// `defaults`, `capabilities` and `speechModels` must outlive the card; `deviceLocale` is the
    /// locale to fall back on and `interfaceLanguage` the code of the interface's language.
    TranscriptionSettingsModel(QSettings& defaults, LanguageCapabilities& capabilities, ModelListModel& speechModels,
                               SpeechLocale deviceLocale, QString interfaceLanguage, QObject* parent = nullptr);

    QString transcriptionLanguage() const;
    LanguageOptionListModel* languageOptions() { return &m_languageOptions; }
    int languageIndex() const { return m_languageOptions.indexOfValue(transcriptionLanguage()); }
    bool isAutomatic() const;
    const QString& tierLine() const { return m_tierLine; }
    LanguageOptionListModel* spanishOptions() { return &m_spanishOptions; }
    int spanishIndex() const { return m_spanishOptions.indexOfValue(shownVariant(QStringLiteral("es"))); }
    LanguageOptionListModel* englishOptions() { return &m_englishOptions; }
    int englishIndex() const { return m_englishOptions.indexOfValue(shownVariant(QStringLiteral("en"))); }
    LanguageOptionListModel* minutesOptions() { return &m_minutesOptions; }
    int minutesIndex() const { return m_minutesOptions.indexOfValue(effectiveMinutesLanguage()); }
    ModelListModel* speechModels() { return &m_speechModels; }

    /// The minutes language in effect: the stored one when it is a minutes code, else the
    /// interface's language when it is one, else "en". Reading never writes.
    QString effectiveMinutesLanguage() const;
    /// The variant shown for "es" or "en": the stored one, else the catalogue's choice.
    QString shownVariant(const QString& code) const;

    /// Stores the preferred language ("auto" or an identifier). Switching from a fixed language to
    /// automatic pins that language as its variant.
    Q_INVOKABLE void chooseLanguage(const QString& value);
    /// Pins a Spanish or English variant.
    Q_INVOKABLE void chooseVariant(const QString& identifier);
    /// Stores the minutes language.
    Q_INVOKABLE void chooseMinutesLanguage(const QString& code);
    /// Normalises the stored language and asks the capabilities again (shown, foreground, models changed).
    Q_INVOKABLE void reload();

Q_SIGNALS:
    void transcriptionLanguageChanged();
    void languageIndexChanged();
    void tierLineChanged();
    void variantsChanged();
    void minutesLanguageChanged();
    /// A capability load finished and the rows are grouped.
    void loaded();

private:
    QList<SpeechLocale> offeredLocales() const;
    void rebuild();
    void storeLanguage(const QString& value);

    QSettings& m_defaults;
    LanguageCapabilities& m_capabilities;
    ModelListModel& m_speechModels;
    const SpeechLocale m_deviceLocale;
    const QString m_interfaceLanguage;
    std::optional<QList<SpeechLocale>> m_supportedLocales;
    QHash<QString, LanguageCatalog::Tier> m_tiers;
    int m_generation = 0; ///< a newer load makes an older one's answers stale
    QString m_tierLine;
    LanguageOptionListModel m_languageOptions;
    LanguageOptionListModel m_spanishOptions;
    LanguageOptionListModel m_englishOptions;
    LanguageOptionListModel m_minutesOptions;
};

} // namespace tessaro
