#pragma once

#include "ai/PromptStore.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

/// The four editable prompts as the settings list them, each with whether the user rewrote it.
class PromptListModel final : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("PromptListModel belongs to the prompt editor")

public:
    enum Roles {
        KindRole = Qt::UserRole + 1, ///< the kind's name: "summary", "minutes", "actionItems", "decisions"
        TitleRole,                   ///< "Summary prompt", …
        CustomizedRole,              ///< an override is stored
    };

    /// `store` must outlive the model.
    explicit PromptListModel(const PromptStore& store, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// Reads the store again and tells the views of the rows that changed.
    void refresh();

private:
    const PromptStore& m_store;
    QList<bool> m_customized;
};

/// The title of a kind's prompt, as the settings and the editor show it.
QString promptTitle(PromptKind kind);

} // namespace tessaro
