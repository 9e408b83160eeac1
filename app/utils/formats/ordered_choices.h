#pragma once
// A multiple choice that keeps the order in which its keys were chosen.

#include <QString>
#include <QStringList>

namespace morvik {

// The keys after a tap on `key`: added at the end when it was not chosen, taken out when it was.
QStringList toggledChoice(QStringList chosen, const QString& key);

}  // namespace morvik
