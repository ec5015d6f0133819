#pragma once

#include "ai/PromptStore.h"
#include "ai/view/PromptListModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

/// The prompt editor: the user rewrites one of the four editable prompts, sees whether the text
/// differs from the built-in prompt, saves it after a confirmation or restores the built-in
/// prompt. Nothing is written before a confirmation. Main thread only.
class PromptEditorModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("PromptEditorModel is built by the application over its prompt store")

    /// The four prompts with their "customized" state, for the settings rows that open the editor.
    Q_PROPERTY(tessaro::PromptListModel* prompts READ prompts CONSTANT)
    /// The name of the kind being edited ("summary", "minutes", "actionItems", "decisions").
    Q_PROPERTY(QString kind READ kindName NOTIFY kindChanged)
    /// "Summary prompt", …: the sheet's title.
    Q_PROPERTY(QString title READ title NOTIFY kindChanged)
    /// Whether the note that "{{TITLE}}" becomes the meeting title applies (the minutes prompt).
    Q_PROPERTY(bool showsTitleNote READ showsTitleNote NOTIFY kindChanged)
    /// The text in the editor.
    Q_PROPERTY(QString draft READ draft NOTIFY draftChanged)
    /// The trimmed draft differs from the built-in prompt, saved or not.
    Q_PROPERTY(bool customized READ customized NOTIFY customizedChanged)
    /// The trimmed draft differs from the prompt in force (the override, else the built-in prompt).
    Q_PROPERTY(bool changed READ changed NOTIFY changedChanged)
    /// "Restore default" applies: the draft differs from the built-in prompt or an override is stored.
    Q_PROPERTY(bool canRestore READ canRestore NOTIFY canRestoreChanged)
    /// "Save" applies: the draft is not blank.
    Q_PROPERTY(bool canSave READ canSave NOTIFY canSaveChanged)

public:
    /// `store` must outlive the model.
    explicit PromptEditorModel(const PromptStore& store, QObject* parent = nullptr);

    PromptListModel* prompts() { return &m_prompts; }
    PromptKind kind() const { return m_kind; }
    QString kindName() const { return rawValue(m_kind); }
    QString title() const;
    bool showsTitleNote() const { return m_kind == PromptKind::minutes; }
    const QString& draft() const { return m_draft; }
    bool customized() const { return m_customized; }
    bool changed() const { return m_changed; }
    bool canRestore() const { return m_canRestore; }
    bool canSave() const { return m_canSave; }

    /// Shows the prompt of the kind named `kind`: the draft becomes the prompt in force.
    /// An unknown name changes nothing.
    Q_INVOKABLE void present(const QString& kind);
    /// The user edited the text.
    Q_INVOKABLE void setDraft(const QString& text);
    /// "Cancel" (or Escape): closes without saving.
    Q_INVOKABLE void cancel();
    /// "Save" (or Return): asks for the save confirmation when the draft changed, else closes;
    /// nothing when the draft is blank.
    Q_INVOKABLE void requestSave();
    /// The save was confirmed: stores the draft (the store trims it, or removes the override when
    /// it matches the built-in prompt), tells the settings, closes.
    Q_INVOKABLE void confirmSave();
    /// "Restore default": asks for the restore confirmation when it applies.
    Q_INVOKABLE void requestRestore();
    /// The restore was confirmed: removes the override and shows the built-in prompt; stays open.
    Q_INVOKABLE void confirmRestore();

Q_SIGNALS:
    void kindChanged();
    void draftChanged();
    void customizedChanged();
    void changedChanged();
    void canRestoreChanged();
    void canSaveChanged();
    /// The presenter shows "Save this prompt?".
    void saveConfirmationRequested();
    /// The presenter shows "Restore the default prompt?".
    void restoreConfirmationRequested();
    /// An override was saved or removed.
    void saved();
    /// The editor is done; its presenter closes it.
    void closeRequested();

private:
    /// Reads what the store holds for the kind and recomputes the derived states.
    void reload();
    void update();

    const PromptStore& m_store;
    PromptListModel m_prompts;
    PromptKind m_kind = PromptKind::summary;
    QString m_draft;
    QString m_inForce;
    bool m_hasOverride = false;
    bool m_customized = false;
    bool m_changed = false;
    bool m_canRestore = false;
    bool m_canSave = false;
};

} // namespace tessaro
