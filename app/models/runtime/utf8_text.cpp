#include "utf8_text.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace models {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes the sequence at `src` (not ASCII) and returns the bytes it took.
std::size_t decodeOne(const unsigned char* src, const unsigned char* end, char16_t*& dst) {
  const unsigned char lead = src[0];
  const std::size_t left = static_cast<std::size_t>(end - src);
  if (lead >= 0xC2 && lead < 0xE0 && left >= 2 && isContinuation(src[1])) {
    *dst++ = static_cast<char16_t>(((lead & 0x1F) << 6) | (src[1] & 0x3F));
    return 2;
  }
  if (lead >= 0xE0 && lead < 0xF0 && left >= 3 && isContinuation(src[1]) && isContinuation(src[2])) {
    const char32_t point = ((lead & 0x0F) << 12) | ((src[1] & 0x3F) << 6) | (src[2] & 0x3F);
    if (point >= 0x800 && (point < 0xD800 || point > 0xDFFF)) {
      *dst++ = static_cast<char16_t>(point);
      return 3;
    }
  }
  if (lead >= 0xF0 && lead < 0xF5 && left >= 4 && isContinuation(src[1]) && isContinuation(src[2]) &&
      isContinuation(src[3])) {
    const char32_t point =
        ((lead & 0x07) << 18) | ((src[1] & 0x3F) << 12) | ((src[2] & 0x3F) << 6) | (src[3] & 0x3F);
    if (point >= 0x10000 && point <= 0x10FFFF) {
      *dst++ = static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
      *dst++ = static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
      return 4;
    }
  }
  *dst++ = kReplacement;
  return 1;
}

}  // namespace

QString textFromUtf8(std::string_view utf8) {
  if (utf8.empty()) return QStringLiteral("");  // empty, not null, and no allocation
  // Never more UTF-16 units than bytes, so the string is allocated once and only shortened.
  QString text(static_cast<qsizetype>(utf8.size()), Qt::Uninitialized);
  auto* dst = reinterpret_cast<char16_t*>(text.data());
  char16_t* const begin = dst;
  auto src = reinterpret_cast<const unsigned char*>(utf8.data());
  const auto end = src + utf8.size();
  while (src < end) {
    if (*src < 0x80)
      *dst++ = *src++;
    else
      src += decodeOne(src, end, dst);
  }
  text.truncate(dst - begin);
  return text;
}

namespace {

int hexDigit(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The four hex digits after "\u", or -1.
int hexUnit(const unsigned char* digits, const unsigned char* end) {
  if (end - digits < 4) return -1;
  int unit = 0;
  for (int i = 0; i < 4; ++i) {
    const int digit = hexDigit(digits[i]);
    if (digit < 0) return -1;
    unit = unit * 16 + digit;
  }
  return unit;
}

// Resolves the escape at `src` (a backslash) and returns the bytes it took, or 0.
std::size_t unescapeOne(const unsigned char* src, const unsigned char* end, char16_t*& dst) {
  if (end - src < 2) return 0;
  switch (src[1]) {
    case '"':
    case '\\':
    case '/':
      *dst++ = src[1];
      return 2;
    case 'b':
      *dst++ = u'\b';
      return 2;
    case 'f':
      *dst++ = u'\f';
      return 2;
    case 'n':
      *dst++ = u'\n';
      return 2;
    case 'r':
      *dst++ = u'\r';
      return 2;
    case 't':
      *dst++ = u'\t';
      return 2;
    case 'u': {
      const int unit = hexUnit(src + 2, end);
      if (unit < 0) return 0;
      if (unit >= 0xDC00 && unit <= 0xDFFF) return 0;  // a low surrogate alone
      if (unit < 0xD800 || unit > 0xDBFF) {
        *dst++ = static_cast<char16_t>(unit);
        return 6;
      }
      // A high surrogate is followed by its low one.
      if (end - src < 12 || src[6] != '\\' || src[7] != 'u') return 0;
      const int low = hexUnit(src + 8, end);
      if (low < 0xDC00 || low > 0xDFFF) return 0;
      *dst++ = static_cast<char16_t>(unit);
      *dst++ = static_cast<char16_t>(low);
      return 12;
    }
    default:
      return 0;
  }
}

}  // namespace

std::optional<QString> textFromJsonString(std::string_view token) {
  // Escapes and multi-byte sequences only shorten the text, so the units between the quotes
  // never outnumber the bytes.
  if (token.size() < 2) return std::nullopt;
  const auto bound = static_cast<qsizetype>(token.size() - 2);
  if (token[1] == '"') return QStringLiteral("");
  QString text(bound, Qt::Uninitialized);
  auto* dst = reinterpret_cast<char16_t*>(text.data());
  char16_t* const begin = dst;
  auto src = reinterpret_cast<const unsigned char*>(token.data()) + 1;
  // The last byte that the string may use; the room left in `text` is never less than the bytes
  // from `src` to here.
  const auto limit = reinterpret_cast<const unsigned char*>(token.data()) + token.size() - 1;
  for (;;) {
#if defined(__SSE2__)
    // Sixteen bytes at a time, widened all at once; only the run up to the first quote,
    // backslash or non-ASCII byte is kept.
    if (limit - src >= 16) {
      const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
      const __m128i zero = _mm_setzero_si128();
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_unpacklo_epi8(chunk, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 8), _mm_unpackhi_epi8(chunk, zero));
      const __m128i special = _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('"')),
                                           _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\\')));
      const unsigned stops = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(special, chunk)));
      if (stops == 0) {
        src += 16;
        dst += 16;
        continue;
      }
      const unsigned plain = static_cast<unsigned>(__builtin_ctz(stops));
      src += plain;
      dst += plain;
    }
#endif
    if (src > limit) return std::nullopt;  // no closing quote
    const unsigned char c = *src;
    if (c == '"') break;
    if (c == '\\') {
      const std::size_t taken = unescapeOne(src, limit, dst);
      if (taken == 0) return std::nullopt;
      src += taken;
    } else if (c < 0x80) {
      *dst++ = c;
      ++src;
    } else {
      src += decodeOne(src, limit, dst);
    }
  }
  text.truncate(dst - begin);
  return text;
}

}  // namespace models
