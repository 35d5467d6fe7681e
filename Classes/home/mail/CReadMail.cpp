#include "home/mail/CReadMail.h"

bool CReadMail::init() {
    return false;  // TODO
}
