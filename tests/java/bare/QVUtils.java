package qv.utils;

/** A host that lacks every method. */
public final class QVUtils {
    static {
        System.loadLibrary("vellora");
    }
}
