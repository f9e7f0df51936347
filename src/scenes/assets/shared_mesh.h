#pragma once
// A mesh built once and shared by every object that draws it (the renderer draws the
// copies of one mesh together): `KR_SHARED_MESH(bike, makeBike)` defines `MeshPtr bike()`.
#include "platform/render/mesh.h"

#define KR_SHARED_MESH(fn, make)            \
    MeshPtr fn() {                          \
        static const MeshPtr slot = make(); \
        return slot;                        \
    }
