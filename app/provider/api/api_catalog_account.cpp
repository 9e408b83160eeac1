// Sign-in, languages, configuration and speech; the legacy user account and its picture uploads.
#include "api_provider_base.h"

namespace morvik {

namespace {

// The back-end takes pictures as an opaque file part; the wire content type still becomes
// multipart/form-data with the form's boundary when the client encodes the form.
const net::RequestOptions uploadOptions{{}, "application/octet-stream"};

}  // namespace

Task<V2AuthToken> ApiProviderBase::postV2AuthAuthToken(const V2AuthPost& body) {
  return api().post<V2AuthToken>("v2/auth/auth-token", body);
}

Task<V2AuthTicketInfo> ApiProviderBase::getV2AuthTicket(const QString& ticketCode) {
  return api().get<V2AuthTicketInfo>("v2/auth/ticket/" + pathSegment(ticketCode));
}

Task<List<V2Language>> ApiProviderBase::getV2Languages() { return api().get<List<V2Language>>("v2/languages"); }

Task<V2AppConfig> ApiProviderBase::getAppSettings() { return api().get<V2AppConfig>("app/settings"); }

Task<TextToSpeechPost> ApiProviderBase::postTextToSpeech(const TextToSpeechPost& body) {
  return api().post<TextToSpeechPost>("text-to-speech", body);
}

Task<User> ApiProviderBase::getUser() { return api().get<User>("user"); }

Task<void> ApiProviderBase::deleteUser() { return api().deleteRequest<void>("user"); }

Task<List<DrivingLesson>> ApiProviderBase::getUserDrivingLessons() {
  return api().get<List<DrivingLesson>>("user/driving-lessons");
}

Task<List<Course>> ApiProviderBase::getUserCourses() { return api().get<List<Course>>("user/courses"); }

Task<File> ApiProviderBase::uploadImage(const QString& path) {
  net::MultipartForm form;
  form.addFile(QStringLiteral("file"), path, "application/octet-stream");
  return api().post<File>("user/image", std::move(form), uploadOptions);
}

Task<File> ApiProviderBase::uploadImageFromRam(const QByteArray& bytes) {
  // A coroutine, so that a decode failure reaches the caller through the task like any other.
  net::MultipartForm form;
  addPngFilePart(form, QStringLiteral("file"), bytes);
  co_return co_await api().post<File>("user/image", std::move(form), uploadOptions);
}

}  // namespace morvik
