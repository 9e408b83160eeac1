#include "utils/config/image_store.h"

#include <gtest/gtest.h>

using namespace morvik;

TEST(ImageStoreAddress, PathsLieOnTheStoreAndFullAddressesStay) {
  struct Case {
    const char* value;
    const char* store;
    const char* address;
  };
  const Case cases[] = {
      {"uploads/a.png", "https://images.example", "https://images.example/uploads/a.png"},
      {"https://cdn.example/a.png", "https://images.example", "https://cdn.example/a.png"},
      {"HTTP://cdn.example/a.png", "https://images.example", "HTTP://cdn.example/a.png"},
      // One "/" between the store and the path, however either is written.
      {"/uploads/a.png", "https://images.example/", "https://images.example/uploads/a.png"},
      {"uploads/a.png", "https://images.example/", "https://images.example/uploads/a.png"},
      {"/uploads/a.png", "https://images.example", "https://images.example/uploads/a.png"},
      // Without a store the path stays for the picture cache to resolve.
      {"uploads/a.png", "", "uploads/a.png"},
      {"", "https://images.example", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(imageStoreAddress(QString::fromUtf8(c.value), QString::fromUtf8(c.store)), QString::fromUtf8(c.address))
        << c.value << " on " << c.store;
}
