#include "ai/view/PromptEditorModel.h"

#include "ai/AIPrompts.h"

namespace tessaro {

namespace {

template <class Value, class Signal>
void assign(PromptEditorModel* model, Value& member, const Value& value, Signal signal)
{
    if (member == value)
        return;
    member = value;
    Q_EMIT(model->*signal)();
}

} // namespace

PromptEditorModel::PromptEditorModel(const PromptStore& store, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_prompts(store)
{
    reload();
}

QString PromptEditorModel::title() const
{
    return promptTitle(m_kind);
}

void PromptEditorModel::present(const QString& kind)
{
    const auto chosen = fromRawValue<PromptKind>(kind);
    if (!chosen)
        return;
    if (*chosen != m_kind) {
        m_kind = *chosen;
        Q_EMIT kindChanged();
    }
    reload();
    assign(this, m_draft, m_inForce, &PromptEditorModel::draftChanged);
    update();
}

void PromptEditorModel::setDraft(const QString& text)
{
    assign(this, m_draft, text, &PromptEditorModel::draftChanged);
    update();
}

void PromptEditorModel::cancel()
{
    Q_EMIT closeRequested();
}

void PromptEditorModel::requestSave()
{
    if (!m_canSave)
        return;
    if (m_changed)
        Q_EMIT saveConfirmationRequested();
    else
        Q_EMIT closeRequested();
}

void PromptEditorModel::confirmSave()
{
    m_store.save(m_draft, m_kind);
    reload();
    update();
    m_prompts.refresh();
    Q_EMIT saved();
    Q_EMIT closeRequested();
}

void PromptEditorModel::requestRestore()
{
    if (m_canRestore)
        Q_EMIT restoreConfirmationRequested();
}

void PromptEditorModel::confirmRestore()
{
    m_store.removeOverride(m_kind);
    reload();
    assign(this, m_draft, m_inForce, &PromptEditorModel::draftChanged);
    update();
    m_prompts.refresh();
    Q_EMIT saved();
}

void PromptEditorModel::reload()
{
    m_hasOverride = m_store.hasOverride(m_kind);
    m_inForce = m_store.prompt(m_kind);
}

void PromptEditorModel::update()
{
    const QString trimmed = m_draft.trimmed();
    const QString builtIn = AIPrompts::defaultPrompt(m_kind);
    assign(this, m_customized, trimmed != builtIn, &PromptEditorModel::customizedChanged);
    assign(this, m_changed, trimmed != m_inForce, &PromptEditorModel::changedChanged);
    assign(this, m_canRestore, trimmed != builtIn || m_hasOverride, &PromptEditorModel::canRestoreChanged);
    assign(this, m_canSave, !trimmed.isEmpty(), &PromptEditorModel::canSaveChanged);
}

} // namespace tessaro
