#pragma once
// The endpoint catalogue against the recording fake back-end: calls go out through a client
// built like the process's, and their results come back as JSON for comparison.

#include "form_parts.h"
#include "http_client_fixture.h"

#include "models/runtime/model_read.h"
#include "provider/api/api_provider_base.h"
#include "utils/networking/api_endpoint.h"

#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <optional>
#include <type_traits>

namespace morvik::test {

using Json = net::Json;
using QueryItems = QList<QPair<QString, QString>>;

// A body of type T read from JSON, as a caller would have built it.
template <class T>
T bodyFrom(const Json& json) {
  return models::readText<T>(QByteArray::fromStdString(json.dump()));
}

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
Json asJson(const T& value) {
  if constexpr (IsVector<T>::value) {
    Json list = Json::array();
    for (const auto& item : value) list.push_back(item.toJson());
    return list;
  } else if constexpr (std::is_same_v<T, std::optional<QByteArray>>) {
    return value ? Json(value->toStdString()) : Json();
  } else {
    return value.toJson();
  }
}

// The call's result as JSON; nothing for a call that names no result type.
template <class T>
QCoro::Task<std::optional<Json>> resultOf(QCoro::Task<T> call) {
  if constexpr (std::is_void_v<T>) {
    co_await std::move(call);
    co_return std::nullopt;
  } else {
    co_return asJson(co_await std::move(call));
  }
}

// Every key of expected holds the same value in actual (lists element by element), so that
// records which write all their fields can be compared with the few a test gave.
::testing::AssertionResult containsJson(const Json& actual, const Json& expected);

class ApiCatalogueTest : public HttpClientTest {
 protected:
  void SetUp() override {
    HttpClientTest::SetUp();
    QString address = backend.baseUrl().toString();
    address.chop(1);  // the catalogue appends "/" itself
    net::setApiEndpoint(address);
    catalogue = std::make_unique<ApiProviderBase>(client.get());
  }

  // A small picture in a format other than PNG, so that re-encoding shows.
  static QByteArray bmpPicture(Qt::GlobalColor colour = Qt::red);
  // That picture as the file "portrait.bmp" in a folder the test owns.
  QString pictureFile();

  QTemporaryDir folder;
  std::unique_ptr<ApiProviderBase> catalogue;
};

}  // namespace morvik::test
