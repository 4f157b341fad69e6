#pragma once
// The thread exit of metric fasteners (ГОСТ 27148-86) by pitch: each row's
// fields as number texts with decimal commas, as the standard gives them.

struct ExternalExitRow {
    const char16_t* pitch;
    const char16_t* runOutNormal;
    const char16_t* runOutShort;
    const char16_t* grooveDepth; // groove diameter below d
    const char16_t* widthMin;
    const char16_t* widthMax;
    const char16_t* radius;
};

struct InternalExitRow {
    const char16_t* pitch;
    const char16_t* runOutNormal;
    const char16_t* runOutShort;
    const char16_t* runOutLong;
    const char16_t* undercutNormal;
    const char16_t* undercutShort;
    const char16_t* undercutLong;
    const char16_t* widthMinNormal;
    const char16_t* widthMinNarrow;
    const char16_t* widthMaxNormal;
    const char16_t* widthMaxNarrow; // empty: not known
    const char16_t* grooveRise; // groove diameter above d
    const char16_t* radius;
};

extern const ExternalExitRow kExternalExits[24];
extern const InternalExitRow kInternalExits[24];
