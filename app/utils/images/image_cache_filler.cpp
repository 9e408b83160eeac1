#include "image_cache_filler.h"

#include "image_cache_manager.h"
#include "images_logging.h"
#include "models/v2_image.h"
#include "offline_services.h"

namespace morvik::images {

namespace {

QCoro::Task<> fetchIntoProcessCache(QString address) { co_await ImageCacheManager::instance().getSingleFile(address); }

void logProgress(std::size_t done, std::size_t total) {
  qCDebug(lcImages).noquote() << QStringLiteral("Image cache worker %1/%2").arg(done).arg(total);
}

}  // namespace

ImageCacheFiller::ImageCacheFiller() : ImageCacheFiller(net::processConnectivity, fetchIntoProcessCache) {}

ImageCacheFiller::ImageCacheFiller(ConnectivitySource connectivity, Fetch fetch)
    : connectivity_(std::move(connectivity)), fetch_(std::move(fetch)) {}

void ImageCacheFiller::cacheQuestionImages(std::shared_ptr<const QuestionCatalogSet> catalogs,
                                           std::vector<const V2Question*> questions) {
  // Wired and mobile connections do not count: the run waits for Wi-Fi at a later load.
  if (!connectivity_()->kinds().contains(net::ConnectionKind::wifi)) return;
  if (filled_) return;
  filled_ = true;

  // The addresses are copied now: a catalogue load during the run frees the questions.
  std::vector<QuestionPictures> pictures;
  pictures.reserve(questions.size());
  for (const V2Question* question : questions) {
    QuestionPictures entry;
    if (question->image) entry.image = question->image->url;
    if (question->imageAlternating) entry.alternating = question->imageAlternating->url;
    pictures.push_back(std::move(entry));
  }
  catalogs.reset();
  run(fetch_, std::move(pictures));
}

QCoro::Task<> ImageCacheFiller::run(Fetch fetch, std::vector<QuestionPictures> questions) {
  const std::size_t total = questions.size();
  for (std::size_t i = 0; i < total; ++i) {
    if (!questions[i].image.isEmpty()) co_await cacheImage(fetch, questions[i].image);
    // The pair's second picture too, so that an alternating picture does not blink to empty.
    if (!questions[i].alternating.isEmpty()) co_await cacheImage(fetch, questions[i].alternating);
    if ((i + 1) % 1000 == 0) logProgress(i + 1, total);
  }
  logProgress(total, total);
}

QCoro::Task<> ImageCacheFiller::cacheImage(Fetch fetch, QString address) {
  try {
    co_await fetch(address);
  } catch (const std::exception& error) {
    qCDebug(lcImages) << "question picture" << address << "not cached:" << error.what();
  }
}

}  // namespace morvik::images
