/*
 * Keeps headers as a plain list searched from the front, so order and repeated names survive.
 * append may add a second entry under a name, while set and remove deal with all entries under it.
 */
#include "http_headers.h"

#include <algorithm>

namespace morvik::net {

namespace {

bool sameName(const QByteArray& a, const QByteArray& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

HttpHeaders::HttpHeaders(std::initializer_list<Entry> entries) : entries_(entries) {}

bool HttpHeaders::contains(const QByteArray& name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) { return sameName(entry.first, name); });
}

QByteArray HttpHeaders::value(const QByteArray& name) const {
  for (const Entry& entry : entries_) {
    if (sameName(entry.first, name)) return entry.second;
  }
  // A header present with an empty value looks the same; contains tells the two apart.
  return {};
}

void HttpHeaders::set(const QByteArray& name, const QByteArray& value) {
  auto first =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) { return sameName(entry.first, name); });
  if (first == entries_.end()) {
    entries_.append({name, value});
    return;
  }
  *first = {name, value};
  const qsizetype keep = first - entries_.begin();
  // Walks backwards so that a removal does not shift entries still to be checked. Setting "a" to 9
  // in [A:1, b:2, a:3] overwrites index 0, then removes index 2, leaving [a:9, b:2].
  for (qsizetype i = entries_.size() - 1; i > keep; --i) {
    if (sameName(entries_[i].first, name)) entries_.removeAt(i);
  }
}

void HttpHeaders::append(const QByteArray& name, const QByteArray& value) { entries_.append({name, value}); }

void HttpHeaders::remove(const QByteArray& name) {
  entries_.removeIf([&](const Entry& entry) { return sameName(entry.first, name); });
}

}  // namespace morvik::net
