#pragma once

#include "markdown_block_model.h"

#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// Behind NuvraMarkdownWidget: prepares the text once (notes dropped, placeholders filled with the
// learner's values of that moment) and answers what its custom tags and article links show.
class NuvraMarkdownController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
  Q_PROPERTY(MarkdownBlockModel* blocks READ blocks CONSTANT)
  Q_PROPERTY(bool signedIn READ signedIn NOTIFY storeChanged)
  Q_PROPERTY(QString learningAlgoTime READ learningAlgoTime NOTIFY storeChanged)

 public:
  explicit NuvraMarkdownController(QObject* parent = nullptr);

  // Only the first text is shown: a later one on the same view is ignored.
  QString text() const { return text_; }
  void setText(const QString& text);
  MarkdownBlockModel* blocks() { return &blocks_; }
  bool signedIn() const;
  QString learningAlgoTime() const;

  // {type: "gradeCard" | "learningAlgoTime" | "unsupported", message}
  Q_INVOKABLE QVariantMap customContent(const QString& content) const;
  // Where a picture of the app's assets is read from.
  Q_INVOKABLE QUrl assetUrl(const QString& path) const;
  // {state: "shown" | "notFound" | "needsSignedOut" | "needsSignedIn", title, description}
  Q_INVOKABLE QVariantMap articleLink(const QString& articleId) const;

 signals:
  void textChanged();
  void storeChanged();

 private:
  QString text_;
  bool prepared_ = false;
  MarkdownBlockModel blocks_;
};
