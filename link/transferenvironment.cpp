/*
 * Builds the link options of a clone transfer and of a verified write's read-back, each carrying
 * the environment's waitMs pause instead of the default.
 */
#include "link/transferenvironment.h"

#include "link/writeverify.h"

namespace quillon {

LinkOptions TransferEnvironment::clone() const
{
    LinkOptions options = LinkOptions::Clone();
    options.waitMs = waitMs;
    return options;
}

LinkOptions TransferEnvironment::readBack() const
{
    LinkOptions options = WriteVerify::ReadBackOptions();
    options.waitMs = waitMs;
    return options;
}

} // namespace quillon
