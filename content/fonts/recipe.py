"""The two TrueType fonts that labels are drawn with, copied from Debian's font packages."""

from pathlib import Path

from baker import BakeError, job

INSTALLED = Path("/usr/share/fonts/truetype")

for font in INSTALLED / "quicksand/Quicksand-Bold.ttf", INSTALLED / "wqy/wqy-microhei.ttc":
    if not font.exists():
        raise BakeError(f"{font} is not installed; run scripts/setup")
    job(f"fonts/{font.name}", [["cp", font, "{out}"]], inputs=[font])
