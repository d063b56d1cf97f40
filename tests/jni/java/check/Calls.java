package check;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;

/** What the library has asked of the host. */
public class Calls {
    static final List<String> noted = Collections.synchronizedList(new ArrayList<>());
    static volatile boolean failing = false;

    /** Notes the calling method's name and these arguments. */
    public static void note(Object... arguments) {
        failIfAsked();
        String method = new Throwable().getStackTrace()[1].getMethodName();
        noted.add(arguments.length == 0 ? method : method + Arrays.deepToString(arguments));
    }

    public static void failIfAsked() {
        if (failing) throw new IllegalStateException("asked to fail");
    }
}
