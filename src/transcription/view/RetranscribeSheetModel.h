#pragma once

#include "transcription/LanguageCapabilities.h"
#include "transcription/view/LanguageOptionListModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace tessaro {

/// The re-transcribe sheet: the user confirms transcribing a meeting again from its audio, in
/// automatic detection or one regional variant, offered grouped by what this computer can do in
/// it. Changes no meeting: it only reports the choice.
class RetranscribeSheetModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("RetranscribeSheetModel is built by its presenter")

    /// "auto" or the chosen identifier.
    Q_PROPERTY(QString selection READ selection NOTIFY selectionChanged)
    /// The picker's rows: the automatic option, then the identifiers grouped by tier.
    Q_PROPERTY(LanguageOptionListModel* options READ options CONSTANT)
    /// The picker's row of `selection`.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)

public:
    /// Receives the choice: none for automatic detection, else the fixed identifier.
    using OnConfirm = std::function<void(const std::optional<QString>& fixedIdentifier)>;

    /// Starts loading what `capabilities` (which must outlive the sheet) answers; until then the
    /// catalogue's variants are offered in one plain list.
    RetranscribeSheetModel(QString initialSelection, LanguageCapabilities& capabilities, OnConfirm onConfirm,
                           QObject* parent = nullptr);

    const QString& selection() const { return m_selection; }
    LanguageOptionListModel* options() { return &m_options; }
    int selectedIndex() const { return m_options.indexOfValue(m_selection); }

    /// Chooses "auto" or an offered identifier.
    Q_INVOKABLE void choose(const QString& value);
    /// Reports the selection through `onConfirm`, then asks to close.
    Q_INVOKABLE void confirm();
    /// Asks to close without reporting anything.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void selectionChanged();
    void selectedIndexChanged();
    /// The capabilities arrived and the rows are grouped.
    void loaded();
    /// The sheet is done; its presenter closes it.
    void closeRequested();

private:
    void load();
    QStringList offeredIdentifiers() const;
    void rebuild();

    LanguageCapabilities& m_capabilities;
    const OnConfirm m_onConfirm;
    QString m_selection;
    std::optional<QList<SpeechLocale>> m_supportedLocales;
    QHash<QString, LanguageCatalog::Tier> m_tiers;
    LanguageOptionListModel m_options;
};

} // namespace tessaro
