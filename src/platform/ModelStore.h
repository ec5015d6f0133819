#pragma once

#include "platform/ModelDescriptor.h"

#include <QList>
#include <QString>

#include <expected>
#include <optional>

class QSettings;

namespace tessaro {

/// A folder of installed models of one catalogue and which of them is in use, named by a setting.
/// A file counts as installed when it has the model's published size: only verified downloads
/// are ever renamed to a model's file name. An immutable value; any thread (with a settings
/// object of that thread).
class ModelStore {
public:
    /// `folder` holds the files of `models`; the setting `chosenKey` names the chosen model's id.
    ModelStore(QList<ModelDescriptor> models, const QString& folder, QString chosenKey);

    const QString& folder() const { return m_folder; }
    /// The catalogue, smallest first.
    const QList<ModelDescriptor>& models() const { return m_models; }

    /// Where the model's file lives once installed.
    QString path(const ModelDescriptor& model) const;
    bool isInstalled(const ModelDescriptor& model) const;
    /// The installed models, smallest first.
    QList<ModelDescriptor> installed() const;

    /// The model in use: the chosen one when installed, else the largest installed; none when no
    /// model is installed.
    std::optional<ModelDescriptor> activeModel(QSettings& defaults) const;
    /// The id the user chose, installed or not; empty when none was chosen.
    QString chosenId(QSettings& defaults) const;
    /// Chooses the model in use.
    void choose(const QString& id, QSettings& defaults) const;

    /// Deletes an installed model's file; nothing happens when it is not installed. Fails with a
    /// message for the user.
    std::expected<void, QString> remove(const ModelDescriptor& model) const;

private:
    QList<ModelDescriptor> m_models;
    QString m_folder;
    QString m_chosenKey;
};

} // namespace tessaro
