#pragma once
// Fetches every question's pictures into the picture cache once per process, over Wi-Fi only,
// one after the other in list order. Failures are logged and skipped.

#include "provider/api/question_image_precacher.h"

#include "connectivity.h"

#include <QCoroTask>

#include <functional>
#include <memory>

namespace morvik::images {

class ImageCacheFiller final : public QuestionImagePrecacher {
 public:
  using Fetch = std::function<QCoro::Task<>(QString address)>;
  using ConnectivitySource = std::function<std::shared_ptr<net::Connectivity>()>;

  // Both are read when a run starts; the defaults are the process's connectivity and cache.
  ImageCacheFiller();
  ImageCacheFiller(ConnectivitySource connectivity, Fetch fetch);

  void cacheQuestionImages(std::shared_ptr<const QuestionCatalogSet> catalogs,
                           std::vector<const V2Question*> questions) override;

  bool filled() const { return filled_; }

 private:
  // The picture addresses of one question: its picture and its alternating one, when given.
  struct QuestionPictures {
    QString image;
    QString alternating;
  };

  static QCoro::Task<> run(Fetch fetch, std::vector<QuestionPictures> questions);
  static QCoro::Task<> cacheImage(Fetch fetch, QString address);

  ConnectivitySource connectivity_;
  Fetch fetch_;
  bool filled_ = false;
};

}  // namespace morvik::images
