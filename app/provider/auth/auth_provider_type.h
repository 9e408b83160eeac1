#pragma once

namespace morvik {

// The federated sign-in providers, in this order.
enum class AuthProviderType { google, apple };

}  // namespace morvik
