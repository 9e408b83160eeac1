#pragma once
// The stand-in signature-pad service of the gallery's signature views: one per run on a free
// port, so that no pad service running on the machine decides what the pictures show. It
// reports no pads until a page asks for them.

namespace morvik::test {
class SignaturePadStandIn;
}

namespace gallery {

// Started and installed as the pad client's service on first use, before any view asks.
morvik::test::SignaturePadStandIn& signaturePad();

// The stand-in reports a pad from now on, or none.
void reportPads(bool connected);

}  // namespace gallery
