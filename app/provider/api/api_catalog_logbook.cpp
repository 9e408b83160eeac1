// The L17 logbook: cars, companions, entries with their signatures, recorded positions and the
// PDF exports.
#include "api_provider_base.h"

namespace morvik {

namespace {

// "body" holds the entry as JSON text; the signatures follow as PNG file parts, the learner's
// first. Throws ImageDecodeError before anything is sent when a signature is no picture.
net::MultipartForm entryForm(const V2LogbookEntryPut& body, const std::optional<QByteArray>& companionSignature,
                             const std::optional<QByteArray>& studentSignature) {
  // Mind the parameter order: the companion's signature comes before the learner's, although the
  // parts are added the other way round. Both have the same type, so a swap would compile.
  net::MultipartForm form;
  // dump() gives UTF-8 text and fromStdString reads UTF-8, so names with umlauts reach the form
  // unchanged.
  form.addText(QStringLiteral("body"), QString::fromStdString(body.toJson().dump()));
  // A signature that is not given adds no part at all. One that is present but holds no bytes
  // still goes to addPngFilePart, so use nullopt, not an empty array, for "not signed".
  if (studentSignature) addPngFilePart(form, QStringLiteral("signature_student"), *studentSignature);
  if (companionSignature) addPngFilePart(form, QStringLiteral("signature_companion"), *companionSignature);
  return form;
}

}  // namespace

Task<V2Logbook> ApiProviderBase::getV2StudentLogbook() { return api().get<V2Logbook>("v2/student/logbook"); }

Task<V2LogbookCar> ApiProviderBase::postV2StudentLogbookCar(const V2LogbookCarPut& body) {
  return api().post<V2LogbookCar>("v2/student/logbook/car", body);
}

Task<V2LogbookCar> ApiProviderBase::patchV2StudentLogbookCar(const QString& carId, const V2LogbookCarPut& body) {
  // Creating and changing a car share the body type; the id is not an argument of the body but
  // part of the path.
  return api().patch<V2LogbookCar>("v2/student/logbook/car/" + pathSegment(carId), body);
}

Task<void> ApiProviderBase::deleteV2StudentLogbookCar(const QString& carId) {
  // Deleting a car answers with nothing, whereas deleting a companion or an entry gives a record
  // back.
  return api().deleteRequest<void>("v2/student/logbook/car/" + pathSegment(carId));
}

Task<V2LogbookCompanion> ApiProviderBase::postV2StudentLogbookCompanion(const V2LogbookCompanionPut& body) {
  return api().post<V2LogbookCompanion>("v2/student/logbook/companion", body);
}

Task<V2LogbookCompanion> ApiProviderBase::patchV2StudentLogbookCompanion(const QString& companionId,
                                                                         const V2LogbookCompanionPut& body) {
  return api().patch<V2LogbookCompanion>("v2/student/logbook/companion/" + pathSegment(companionId), body);
}

Task<V2LogbookCompanion> ApiProviderBase::deleteV2StudentLogbookCompanion(const QString& companionId) {
  return api().deleteRequest<V2LogbookCompanion>("v2/student/logbook/companion/" + pathSegment(companionId));
}

Task<V2LogbookEntry> ApiProviderBase::deleteV2StudentLogbookEntry(const QString& entryId) {
  return api().deleteRequest<V2LogbookEntry>("v2/student/logbook/entry/" + pathSegment(entryId));
}

Task<List<V2LogbookEntryDataPoint>> ApiProviderBase::getV2StudentLogbookEntryDataPoints(const QString& entryId) {
  // The positions are fetched separately for one entry; for entry e1 the path is
  // "v2/student/logbook/entry/e1/data-points".
  return api().get<List<V2LogbookEntryDataPoint>>("v2/student/logbook/entry/" + pathSegment(entryId) + "/data-points");
}

// Coroutines, so that a signature decode failure reaches the caller through the task.
Task<V2LogbookEntry> ApiProviderBase::postV2StudentLogbookEntryWithSignatures(
    const V2LogbookEntryPut& body, const std::optional<QByteArray>& companionSignature,
    const std::optional<QByteArray>& studentSignature) {
  // The form is complete before the first wait. That keeps the reference parameters from being
  // read after a suspension, when the caller's objects may be gone, and a decode failure ends the
  // coroutine before a request exists.
  net::MultipartForm form = entryForm(body, companionSignature, studentSignature);
  co_return co_await api().post<V2LogbookEntry>("v2/student/logbook/entry", std::move(form));
}

Task<V2LogbookEntry> ApiProviderBase::patchV2StudentLogbookEntryWithSignatures(
    const QString& entryId, const V2LogbookEntryPut& body, const std::optional<QByteArray>& companionSignature,
    const std::optional<QByteArray>& studentSignature) {
  net::MultipartForm form = entryForm(body, companionSignature, studentSignature);
  // The path is also put together before the coroutine suspends, so entryId is not needed during
  // the wait. The form is moved because nothing here uses it again.
  co_return co_await api().patch<V2LogbookEntry>("v2/student/logbook/entry/" + pathSegment(entryId), std::move(form));
}

Task<std::optional<QByteArray>> ApiProviderBase::getV2StudentLogbookCarPdf(const QString& carIds) {
  // The ids arrive as one ready-made text and are sent as such under "carIDs"; nothing is split,
  // joined or checked here. The two exports below treat their argument the same way.
  return api().getBinary("v2/student/logbook/car/pdf", net::Json{{"carIDs", carIds.toStdString()}});
}

Task<std::optional<QByteArray>> ApiProviderBase::getV2StudentLogbookCompanionPdf(const QString& companionIds) {
  return api().getBinary("v2/student/logbook/companion/pdf", net::Json{{"companionIDs", companionIds.toStdString()}});
}

Task<std::optional<QByteArray>> ApiProviderBase::getV2StudentLogbookListTypePdf(const QString& listTypes) {
  return api().getBinary("v2/student/logbook/list-type/pdf", net::Json{{"listTypes", listTypes.toStdString()}});
}

// Unlike the three exports above, this one takes no argument: both bounds are fixed, so a caller
// cannot narrow the range.
Task<std::optional<QByteArray>> ApiProviderBase::getV2StudentLogbookRangePdf() {
  // The widest range the back-end accepts: the whole logbook.
  return api().getBinary("v2/student/logbook/range/pdf", net::Json{{"start", "01.01.1000"}, {"end", "01.01.3000"}});
}

}  // namespace morvik
