#include "utf8_text.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <tmmintrin.h>
#define MODELS_PACKED_TWO_BYTE_TEXT 1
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

char16_t* decodeUtf8(std::string_view utf8, char16_t* dst) {
  auto src = reinterpret_cast<const unsigned char*>(utf8.data());
  const auto end = src + utf8.size();
  while (src < end) {
    if (*src < 0x80)
      *dst++ = *src++;
    else
      src += decodeOne(src, end, dst);
  }
  return dst;
}

QString textFromUtf8(std::string_view utf8) {
  if (utf8.empty()) return QStringLiteral("");  // empty, not null, and no allocation
  // Never more UTF-16 units than bytes, so the string is allocated once and only shortened.
  QString text(static_cast<qsizetype>(utf8.size()), Qt::Uninitialized);
  auto* const begin = reinterpret_cast<char16_t*>(text.data());
  text.truncate(decodeUtf8(utf8, begin) - begin);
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

#if defined(__SSE2__)

// `count` (below sixteen) ASCII bytes widened into as many units, in two overlapping stores of
// the run's first and last units, so that nothing is written past them.
void widenExactly(const unsigned char* src, char16_t* dst, unsigned count) {
  const __m128i zero = _mm_setzero_si128();
  if (count >= 8) {
    const auto widen8 = [&](unsigned at) {
      const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + at));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + at), _mm_unpacklo_epi8(bytes, zero));
    };
    widen8(0);
    widen8(count - 8);
  } else if (count >= 4) {
    const auto widen4 = [&](unsigned at) {
      int bytes;
      std::memcpy(&bytes, src + at, sizeof bytes);
      _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + at), _mm_unpacklo_epi8(_mm_cvtsi32_si128(bytes), zero));
    };
    widen4(0);
    widen4(count - 4);
  } else {
    for (unsigned i = 0; i < count; ++i) dst[i] = src[i];
  }
}

#endif

#if defined(MODELS_PACKED_TWO_BYTE_TEXT)

// Most texts of the catalogues are in German, Croatian or Slovenian, whose letters beyond ASCII
// take two bytes each, one every few letters: sixteen bytes of them are decoded at once, and
// the units of the continuation bytes packed out with a shuffle (SSSE3, looked up at run time).

// For each set of dropped lanes of eight 16-bit lanes (bit i: lane i), the shuffle that packs
// the kept lanes to the front, and how many are kept.
struct PackTable {
  alignas(16) unsigned char shuffles[256][16];
  unsigned char kept[256];

  constexpr PackTable() : shuffles{}, kept{} {
    for (int dropped = 0; dropped < 256; ++dropped) {
      int out = 0;
      for (int lane = 0; lane < 8; ++lane) {
        if (dropped & (1 << lane)) continue;
        shuffles[dropped][out++] = static_cast<unsigned char>(2 * lane);
        shuffles[dropped][out++] = static_cast<unsigned char>(2 * lane + 1);
      }
      kept[dropped] = static_cast<unsigned char>(out / 2);
      while (out < 16) shuffles[dropped][out++] = 0x80;
    }
  }
};

constexpr PackTable kPack;

bool hasShuffles() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("ssse3") != 0;
  }();
  return has;
}

// Eight bytes as 16-bit lanes (`units`, and the byte after each in `following`): a lead's lane
// gets its sequence's code unit, an ASCII lane stays, and the lanes in `dropped` go. Returns the
// units written.
__attribute__((target("ssse3"))) inline unsigned packHalf(__m128i units, __m128i following, unsigned dropped,
                                                          char16_t* dst) {
  const __m128i lead = _mm_cmpgt_epi16(units, _mm_set1_epi16(0xBF));
  const __m128i pair = _mm_or_si128(_mm_slli_epi16(_mm_and_si128(units, _mm_set1_epi16(0x1F)), 6),
                                    _mm_and_si128(following, _mm_set1_epi16(0x3F)));
  const __m128i value = _mm_or_si128(_mm_and_si128(lead, pair), _mm_andnot_si128(lead, units));
  const __m128i shuffle = _mm_load_si128(reinterpret_cast<const __m128i*>(kPack.shuffles[dropped]));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_shuffle_epi8(value, shuffle));
  return kPack.kept[dropped];
}

// What a chunk took and gave, returned in registers rather than through the caller's pointer,
// which would then have to live in memory.
struct Decoded {
  std::size_t taken;
  std::size_t written;
};

// Sixteen bytes of ASCII and two-byte sequences, none a quote or backslash, followed by one more
// readable byte; the document is validated, so every lead has its continuation. A lead in the
// last byte is left for the next chunk. Writes at most sixteen units.
__attribute__((target("ssse3"))) Decoded decodeTwoByteChunk(const unsigned char* src, char16_t* dst) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
  const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 1));
  // Continuation bytes (0x80 to 0xBF) are the signed bytes below -64.
  unsigned dropped = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(bytes, _mm_set1_epi8(-64))));
  std::size_t taken = 16;
  if (src[15] >= 0xC0) {
    dropped |= 0x8000;
    taken = 15;
  }
  const unsigned low = packHalf(_mm_unpacklo_epi8(bytes, zero), _mm_unpacklo_epi8(next, zero), dropped & 0xFF, dst);
  const unsigned high = packHalf(_mm_unpackhi_epi8(bytes, zero), _mm_unpackhi_epi8(next, zero), dropped >> 8, dst + low);
  return {taken, low + high};
}

#endif

// Writes `point` as UTF-8.
void encodeUtf8(char32_t point, char*& dst) {
  if (point < 0x80) {
    *dst++ = static_cast<char>(point);
  } else if (point < 0x800) {
    *dst++ = static_cast<char>(0xC0 | (point >> 6));
    *dst++ = static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    *dst++ = static_cast<char>(0xE0 | (point >> 12));
    *dst++ = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    *dst++ = static_cast<char>(0x80 | (point & 0x3F));
  } else {
    *dst++ = static_cast<char>(0xF0 | (point >> 18));
    *dst++ = static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    *dst++ = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    *dst++ = static_cast<char>(0x80 | (point & 0x3F));
  }
}

// The escape at `src` (a backslash) as UTF-8; returns the bytes it took, or 0. Never writes more
// bytes than it takes.
std::size_t unescapeOneUtf8(const unsigned char* src, const unsigned char* end, char*& dst) {
  char16_t units[2];
  char16_t* unit = units;
  const std::size_t taken = unescapeOne(src, end, unit);
  if (taken == 0) return 0;
  const char32_t point = unit - units == 2 ? 0x10000 + ((char32_t(units[0]) - 0xD800) << 10) + (units[1] - 0xDC00)
                                            : char32_t(units[0]);
  encodeUtf8(point, dst);
  return taken;
}

}  // namespace

char* copyJsonString(std::string_view token, char* dst) {
  if (token.size() < 2) return nullptr;
  auto src = reinterpret_cast<const unsigned char*>(token.data()) + 1;
  // The last byte that the string may use.
  const auto limit = reinterpret_cast<const unsigned char*>(token.data()) + token.size() - 1;
  for (;;) {
#if defined(__SSE2__)
    // Sixteen bytes at a time, stored whole (the room has slack) and kept up to the first quote
    // or backslash; the document is padded, so they are readable even near its end.
    for (;;) {
      if (src > limit) return nullptr;  // no closing quote
      const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), chunk);
      const unsigned stops = static_cast<unsigned>(_mm_movemask_epi8(
          _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('"')), _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\\')))));
      if (stops != 0) {
        const unsigned plain = static_cast<unsigned>(__builtin_ctz(stops));
        src += plain;
        dst += plain;
        break;
      }
      src += 16;
      dst += 16;
    }
#else
    while (src <= limit && *src != '"' && *src != '\\') *dst++ = static_cast<char>(*src++);
#endif
    if (src > limit) return nullptr;
    if (*src == '"') return dst;
    const std::size_t taken = unescapeOneUtf8(src, limit, dst);
    if (taken == 0) return nullptr;
    src += taken;
  }
}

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
#if defined(MODELS_PACKED_TWO_BYTE_TEXT)
  const bool packed = hasShuffles();
#endif
  for (;;) {
    if (src > limit) return std::nullopt;  // no closing quote
#if defined(__SSE2__)
    // Sixteen bytes at a time (the document is padded, so they are readable even near its end):
    // plain ASCII widened all at once, ASCII with two-byte sequences decoded at once; otherwise
    // only the run up to the first quote, backslash or non-ASCII byte is kept.
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
    const unsigned special = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('"')), _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\\')))));
    const unsigned high = static_cast<unsigned>(_mm_movemask_epi8(chunk));
    const unsigned stops = special | high;
    if (limit - src >= 16) {
#if defined(MODELS_PACKED_TWO_BYTE_TEXT)
      // Bytes from 0xE0 lead sequences of three or four bytes; as signed bytes they are above -33.
      if (packed && special == 0 && high != 0 &&
          (static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpgt_epi8(chunk, _mm_set1_epi8(-33)))) & high) == 0) {
        const Decoded decoded = decodeTwoByteChunk(src, dst);
        src += decoded.taken;
        dst += decoded.written;
        continue;
      }
#endif
      const __m128i zero = _mm_setzero_si128();
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_unpacklo_epi8(chunk, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 8), _mm_unpackhi_epi8(chunk, zero));
      if (stops == 0) {
        src += 16;
        dst += 16;
        continue;
      }
      const unsigned plain = static_cast<unsigned>(__builtin_ctz(stops));
      src += plain;
      dst += plain;
    } else if (stops != 0) {
      // The last bytes: the room left may be less than sixteen units, so exactly the run is copied.
      const unsigned plain = static_cast<unsigned>(__builtin_ctz(stops));
      if (plain <= static_cast<unsigned>(limit - src)) {
        widenExactly(src, dst, plain);
        src += plain;
        dst += plain;
      }
    }
#endif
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
