/*
 * Makes one advert call at start and keeps no state.
 */
#include "frontend/AdShowNotBtnView.h"

#include "frontend/AdShow.h"

KR_REGISTER_CLASS(AdShowNotBtnView) {}

void AdShowNotBtnView::start() { AdShow::AdIconNative(0, 200); }
